/*
 * Runs the whole application, window and engine included, and checks its frames, screenshots,
 * closing, restarting and display options. Most tests use settings that turn live running off, so
 * a frame passes only when the test asks for one and time is predictable. Close requests and
 * window events go into a queue and take effect on a later frame. The display options outlive an
 * application, so tests that change them destroy one in an inner block, look at what is kept, and
 * switch full screen off at the end.
 */
#include "Engine/Platform/Application.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Rendering/Image.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora {
namespace {

// Saves go to a folder under the test framework's temporary directory. Creating it again is
// harmless when an earlier test has already done so.
ApplicationSettings SteppedSettings() {
    ApplicationSettings settings;
    settings.live = false;
    settings.saveFolder = testing::TempDir() + "application-saves/";
    std::filesystem::create_directories(settings.saveFolder);
    return settings;
}

TEST(ApplicationTest, ASteppedRunLoadsTheFirstSceneAndMovesSixtyFramesASecond) {
    Application application(SteppedSettings());
    application.Step();
    EXPECT_EQ(Scenes::CurrentName(), Scenes::Names().front());
    // The loop starts at 1 because one step has already run: 60 steps in all, each a sixtieth of a
    // second, make one second.
    for (int i = 1; i < 60; ++i)
        application.Step();
    EXPECT_NEAR(Time::Now(), 1.0f, 1e-3f);
    EXPECT_TRUE(Display::IsFullScreen()) << "the title applies the stored options, whose full screen defaults to on";
}

TEST(ApplicationTest, AShotDrawsTheCurrentSceneIntoAPngFile) {
    Application application(SteppedSettings());
    application.Step();
    const std::string path = testing::TempDir() + "application-shot.png";
    application.Shot(path);
    // Binary mode keeps the PNG's bytes unchanged on platforms that translate line ends in text
    // files.
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const Image shot = Image::FromPng(bytes.str());
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 360);
    std::filesystem::remove(path);
}

TEST(ApplicationTest, TheWindowsCloseRequestQuitsAndRestartingBeginsAgain) {
    Application application(SteppedSettings());
    application.Step();
    // Read after the first step, so it can be compared with the count after the restarted engine's
    // own first step.
    const int firstFrame = Time::Frame();
    application.Step();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, so the local variable need not outlive the call. The
    // request is seen by the next step.
    SDL_PushEvent(&quit);
    application.Step();
    EXPECT_TRUE(application.QuitRequested());
    application.Restart();
    EXPECT_FALSE(application.QuitRequested());
    application.Step();
    EXPECT_EQ(Time::Frame(), firstFrame) << "a new engine counts frames from the start";
}

TEST(ApplicationTest, PostedWindowEventsReachTheEngineOnTheNextFrame) {
    Application application(SteppedSettings());
    application.Step();
    Engine& engine = application.GetEngine();
    application.Post(WindowEvent::FocusLost);
    EXPECT_TRUE(engine.HasFocus()) << "queued, as the platform's own events are";
    application.Step();
    EXPECT_FALSE(engine.HasFocus());
    application.Post(WindowEvent::FocusGained);
    application.Step();
    EXPECT_TRUE(engine.HasFocus());
    EXPECT_FALSE(application.QuitRequested());
    application.Post(WindowEvent::Close);
    application.Step();
    EXPECT_TRUE(application.QuitRequested());
}

TEST(ApplicationTest, ALiveRunPlaysUntilTheWindowIsClosed) {
    ApplicationSettings settings = SteppedSettings();
    settings.live = true;
    settings.window.offscreen = true;
    Application application(std::move(settings));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The request is queued before Run starts, since Run doesn't return to the test until the loop
    // ends. The first scene is still loaded by then.
    SDL_PushEvent(&quit);
    application.Run();
    EXPECT_TRUE(application.QuitRequested());
    EXPECT_EQ(Scenes::CurrentName(), Scenes::Names().front());
}

TEST(ApplicationTest, FullScreenCanBeToggledAndIsRememberedForTheNextWindow) {
    {
        Application application(SteppedSettings());
        // The toggle is expected to end at on, so full screen must be off when this test begins.
        Display::ToggleFullScreen();
        EXPECT_TRUE(Display::IsFullScreen());
        EXPECT_TRUE(application.GetWindow().IsFullScreen());
    }
    EXPECT_TRUE(Display::IsFullScreen()) << "without a window the wish is kept";
    {
        // The new window takes up the kept wish when it is created, without a step.
        Application application(SteppedSettings());
        EXPECT_TRUE(application.GetWindow().IsFullScreen());
        Display::SetFullScreen(false);
        EXPECT_FALSE(application.GetWindow().IsFullScreen());
    }
}

TEST(ApplicationTest, AResolutionSizesTheWindowAndIsKeptWithoutOne) {
    {
        Application application(SteppedSettings());
        Display::SetResolution({1920, 1080}, false);
        int width = 0;
        int height = 0;
        // SDL is asked for the real window size, so the check doesn't rest on what Display
        // remembers.
        SDL_GetWindowSize(application.GetWindow().Handle(), &width, &height);
        EXPECT_EQ(Vec2Int(width, height), Vec2Int(1920, 1080));
        EXPECT_FALSE(Display::IsFullScreen());
    }
    Display::SetResolution({1280, 720}, true);
    EXPECT_EQ(Display::ResolutionText(), "1280 x 720");
    EXPECT_TRUE(Display::IsFullScreen());
    // Display keeps this setting after the test, and a later window would otherwise open in full
    // screen.
    Display::SetFullScreen(false);
}

TEST(ApplicationTest, ContentIsFoundBesideTheExecutable) {
    // The folder's path ends in a slash, so a file name can be appended directly.
    EXPECT_TRUE(std::filesystem::exists(Folders::Content() + "project.json"));
    EXPECT_EQ(Folders::Content().back(), '/');
}

} // namespace
} // namespace Velmora
