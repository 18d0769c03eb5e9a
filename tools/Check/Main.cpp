// velmora-check [CONTENT_DIR]: loads all content without running it and prints each mistake with file and place.
// Exits 1 when there is any. The content beside the program is the default.

#include "Engine/Content/Content.h"
#include "Engine/Core/Engine.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string ContentBesideProgram(const char* program) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        self = std::filesystem::absolute(program, error);
    return (self.parent_path() / "content").string();
}

} // namespace

int main(int argc, char** argv) {
    using namespace Velmora;
    if (argc > 2) {
        std::fprintf(stderr, "usage: velmora-check [CONTENT_DIR]\n");
        return 2;
    }
    const std::string folder = argc == 2 ? argv[1] : ContentBesideProgram(argv[0]);
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "velmora-check: there is no folder %s\n", folder.c_str());
        return 2;
    }
    // Error lines that loading logs outside the check's own list, such as a failing hook, count as mistakes too.
    std::vector<std::string> logged;
    int mistakes = 0;
    try {
        EngineSettings settings;
        settings.contentFolder = folder;
        settings.log = [&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                logged.emplace_back(line);
        };
        Engine engine(std::move(settings));
        for (const std::string& mistake : Content::CheckAll()) {
            std::printf("%s\n", mistake.c_str());
            ++mistakes;
        }
    } catch (const std::exception& exception) {
        logged.emplace_back(exception.what());
    }
    for (const std::string& line : logged) {
        std::printf("%s\n", line.c_str());
        ++mistakes;
    }
    if (mistakes > 0)
        std::fprintf(stderr, "%d mistake%s\n", mistakes, mistakes == 1 ? "" : "s");
    return mistakes > 0 ? 1 : 0;
}
