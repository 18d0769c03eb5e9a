/*
 * Runs the application and turns standard exceptions that escape it into a message on stderr and
 * exit code 1.
 */
#include "Engine/Platform/Application.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        Velmora::Application application({});
        application.Run();
        return 0;
    } catch (const Velmora::NoDisplayError& error) {
        std::fprintf(stderr, "Velmora: %s\n", error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Velmora cannot go on: %s\n", error.what());
    }
    return 1;
}
