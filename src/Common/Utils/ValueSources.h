#pragma once

#include "Common/Blackboards/ManualConditionCheck.h"
#include "RilletTools/Common/CollectionExtensions.h"

#include <memory>
#include <vector>

namespace Velmora::Common {

/// A value that content picks at random or by condition. The kinds are templates; a game type names T and describes
/// the fields with the kind's DescribeFields:
///
///     class FloatRandomizer : public SimpleRandomizer<float> {};
///     VELMORA_TYPE(FloatRandomizer) { SimpleRandomizer<float>::DescribeFields(type); }
template <class T>
class ISource {
public:
    virtual ~ISource() = default;
    virtual T value() const = 0;
};

/// A stored value; GetTarget draws one of the options.
template <class T>
class SimpleRandomizer : public Object, public ISource<T> {
public:
    T value() const override { return storedValue; }
    /// Throws OutOfRangeError without options.
    T GetTarget() const { return RilletTools::CollectionExtensions::GetRandomItem(options); }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("options", &SimpleRandomizer::options);
        type.Field("value", &SimpleRandomizer::storedValue);
    }

    std::vector<T> options;
    T storedValue{};
};

/// The value of a source drawn anew on every read.
template <class T>
class SourcesRandomizer : public Object, public ISource<T> {
public:
    T value() const override { return RilletTools::CollectionExtensions::GetRandomItem(options)->value(); }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("options", &SourcesRandomizer::options);
    }

    std::vector<std::shared_ptr<ISource<T>>> options;
};

namespace Detail {
// The first option, in order, whose check passes; the checks after it are not run.
template <class Options>
auto FirstPassing(const Options& options) -> decltype(&options[0]) {
    for (const auto& option : options)
        if (option.check && option.check->Perform())
            return &option;
    return nullptr;
}
} // namespace Detail

/// The target of the first option whose check passes, else the fallback.
template <class T>
class Selector : public Object, public ISource<T> {
public:
    struct Entry {
        std::shared_ptr<IConditionCheck> check;
        T target{};
    };

    T value() const override {
        const Entry* passing = Detail::FirstPassing(options);
        return passing ? passing->target : fallback;
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("options", &Selector::options);
        type.Field("fallback", &Selector::fallback);
    }
    /// For the entry's own description.
    template <class Builder>
    static void DescribeEntry(Builder& type) {
        type.Field("check", &Entry::check);
        type.Field("target", &Entry::target);
    }

    std::vector<Entry> options;
    T fallback{};
};

/// The value of the source of the first option whose check passes, else the fallback's.
template <class T>
class MultiSelector : public Object, public ISource<T> {
public:
    struct Entry {
        std::shared_ptr<IConditionCheck> check;
        std::shared_ptr<ISource<T>> target;
    };

    /// Throws MissingObjectError when the chosen source is missing.
    T value() const override {
        const Entry* passing = Detail::FirstPassing(options);
        const std::shared_ptr<ISource<T>>& source = passing ? passing->target : fallback;
        if (!source)
            throw MissingObjectError("The selector has no source to read");
        return source->value();
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("options", &MultiSelector::options);
        type.Field("fallback", &MultiSelector::fallback);
    }
    template <class Builder>
    static void DescribeEntry(Builder& type) {
        type.Field("check", &Entry::check);
        type.Field("target", &Entry::target);
    }

    std::vector<Entry> options;
    std::shared_ptr<ISource<T>> fallback;
};

} // namespace Velmora::Common
