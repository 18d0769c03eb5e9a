#pragma once

#include "Engine/Content/Codecs.h"
#include "Engine/Core/Errors.h"

// Saves are JSON files of records by key, one file for each root: the root "save_slots" is "save_slots.json" in the
// engine's save folder. A writer starts from what the file holds; a key that it writes moves to the end, and keys that
// it does not write stay as they are, even those that no code of this version knows. Nothing reaches the disk before
// Commit, and a commit replaces the whole file at once, so that a crash or a full disk at any moment leaves either the
// old file or the new one.
//
//     SaveWriter writer("save_data_00");
//     writer.Write("Velmora.Progress", progress);
//     writer.Commit();
//
//     SaveReader reader("save_data_00");
//     const auto progress = reader.Read<Progress>("Velmora.Progress");
//
// Records are written as their descriptions say (see Engine/Content/Codecs.h); reading one ignores members that its
// type lacks. Member order, nulls and the difference between 2 and 2.0 survive a round trip.

namespace Velmora {

/// A save file could not be read or written. When a commit throws it, the file on disk is as it was before.
struct StorageError : Error {
    using Error::Error;
};

class SaveWriter {
public:
    /// Starts from the file's records, or from none when there is no file. Throws StorageError for a damaged file,
    /// which a commit would otherwise destroy.
    explicit SaveWriter(std::string root);

    const std::string& Root() const { return root_; }

    template <class T>
    void Write(std::string_view key, const T& value) {
        WriteJson(key, WriteValue(value));
    }
    void WriteJson(std::string_view key, Json value);
    bool Remove(std::string_view key) { return records_.Remove(key); }

    /// Writes the file, or, inside a compound save, hands it to the end of that save. Throws StorageError.
    /// The writer stays usable: further writes and commits build on what it holds.
    void Commit();

private:
    std::string root_;
    Json records_;
};

class SaveReader {
public:
    /// Reads the file now; a missing file reads as one without records. Throws StorageError for a damaged file.
    explicit SaveReader(std::string root);

    const std::string& Root() const { return root_; }
    /// Reads the file again. Throws StorageError when it is missing or damaged.
    void Reload();

    bool Contains(std::string_view key) const { return records_.Find(key) != nullptr; }
    /// Throws MissingKeyError, or InvalidCastError for a record of the wrong kind.
    template <class T>
    T Read(std::string_view key) const {
        return ReadRecord<T>(ReadJson(key));
    }
    /// False, leaving `value` alone, when there is no such record.
    template <class T>
    bool TryRead(std::string_view key, T& value) const {
        if (!Contains(key))
            return false;
        value = Read<T>(key);
        return true;
    }
    /// Throws MissingKeyError.
    const Json& ReadJson(std::string_view key) const;
    /// The whole file: an object of records.
    const Json& Records() const { return records_; }

private:
    std::string root_;
    Json records_;
};

namespace SaveStorage {

/// Whether the root's file exists, or is waiting in the open compound save.
bool Exists(std::string_view root);
/// The file that holds a root.
std::string PathOf(std::string_view root);

/// Until the matching EndCompoundSave, commits are held, and readers and writers of those roots see what was
/// committed. Compound saves nest; the outermost end writes. One still open when the next frame begins is dropped,
/// with an error in the log.
void BeginCompoundSave();
/// Writes every held file beside its old one and only then puts them in place, so that one failed file replaces
/// none. A journal that names them is put in place first: a crash while they are being put in place leaves the
/// save to be finished by the next read or write, so that a launch finds all of them old or all of them new.
/// Throws StorageError, after dropping the held files, and InvalidOperationError without a begin.
void EndCompoundSave();
/// Drops what the open compound saves hold, and closes them all, for a save that failed part of the way.
void CancelCompoundSave();
bool InCompoundSave();

} // namespace SaveStorage
} // namespace Velmora
