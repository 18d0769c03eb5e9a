#include "Common/Debugging/HvxDebugging.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Core/Engine.h"

namespace Velmora::Common::HvxDebugging {

namespace {
constexpr std::string_view ErrorTitle = "Error";
}

void ShowErrorPopup(std::string_view message, Callback<> callback, bool goToTitle) {
    LogError(message);
    const Ref<GenericConfirmationPopup> popup = Popup::Spawn<GenericConfirmationPopup>();
    // The run owns the answer: it may come as the popup is destroyed, with the session that opened it.
    popup->Setup(std::string(ErrorTitle), std::string(message), {Engine::Current(), [callback, goToTitle] {
                                                                     callback();
                                                                     // A popup torn down by quitting has nowhere to go.
                                                                     if (goToTitle && !Engine::Current().IsQuitting())
                                                                         MonoSceneManager::Instance()->GoToTitle();
                                                                 }});
}

void ShowErrorPopup(const std::exception& exception, Callback<> callback, bool goToTitle) {
    ShowErrorPopup(fmt::format("{}\n{}", exception.what(), ShortTypeName(typeid(exception))), std::move(callback),
                   goToTitle);
}

} // namespace Velmora::Common::HvxDebugging
