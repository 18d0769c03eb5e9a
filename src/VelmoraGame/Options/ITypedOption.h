#pragma once

#include <string>

namespace Velmora::Game {

/// An options-menu node that is a stored option (T is std::string, float or bool). Setting the value applies it:
/// the language node selects a locale, a volume node sets its buses.
template <class T>
class ITypedOption {
public:
    virtual ~ITypedOption() = default;

    /// The key in the options' dictionary of T.
    virtual std::string Key() const = 0;
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
    virtual T Default() const = 0;
};

} // namespace Velmora::Game
