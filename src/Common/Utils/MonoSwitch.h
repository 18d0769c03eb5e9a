#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"

namespace Velmora::Common {

/// Shows one of several named states. It has no state until the first SetState (at the latest on waking, with
/// "startingState" when that is not empty), and refreshes only on a change of key; a missing key is reported and
/// ignored. A subclass describes the base's fields with DescribeFields:
///
///     class LampColours : public MonoSwitch<Color> {
///         void Refresh(Color, Color now) override { sprite->color = now; }
///     };
///     VELMORA_TYPE(LampColours, MonoBehaviour) { MonoSwitch<Color>::DescribeFields(type); }
template <class T>
class MonoSwitch : public MonoBehaviour {
public:
    const std::string& CurrentKey() const { return currentKey_; }
    const T& CurrentValue() const { return currentValue_; }

    void Init() {
        initialized_ = true;
        OnInit();
    }

    void SetState(const std::string& key) {
        if (!initialized_)
            Init();
        const T* value = states.Find(key);
        if (!value) {
            Log::Warning("{}: MonoSwitch could not find state '{}'.", Name(), key);
            return;
        }
        if (key == currentKey_)
            return;
        T previous = std::exchange(currentValue_, *value);
        currentKey_ = key;
        Refresh(previous, currentValue_);
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("states", &MonoSwitch::states);
        type.Field("startingState", &MonoSwitch::startingState);
        type.Method("SetState", &MonoSwitch::SetState);
    }

    GenericDictionary<std::string, T> states;
    std::string startingState;

protected:
    virtual void OnInit() {}
    virtual void Refresh(const T& previousValue, const T& currentValue) = 0;

private:
    void Awake() final {
        if (initialized_)
            return;
        Init();
        if (!startingState.empty())
            SetState(startingState);
    }

    std::string currentKey_;
    T currentValue_{};
    bool initialized_ = false;
};

/// Shows one of the states of a list, chosen by index; NextState and PreviousState wrap around. It has no state
/// (index -1) until the first SetState, which happens on waking with "startingIndex" unless code set or
/// initialised it before.
template <class T>
class MonoIndexedSwitch : public MonoBehaviour {
public:
    int CurrentIndex() const { return currentIndex_; }
    const T& CurrentValue() const { return currentValue_; }
    int Count() const { return static_cast<int>(states.size()); }

    void Init() {
        initialized_ = true;
        OnInit();
    }

    void SetState(int index) {
        if (!initialized_)
            Init();
        if (index < 0 || index >= Count()) {
            Log::Warning("{}: MonoIndexedSwitch tried to set invalid index {}.", Name(), index);
            return;
        }
        if (index == currentIndex_)
            return;
        const int previous = std::exchange(currentIndex_, index);
        currentValue_ = states[static_cast<std::size_t>(index)];
        Refresh(previous, index);
    }
    void NextState() {
        if (Count() > 0)
            SetState((currentIndex_ + 1) % Count());
    }
    /// From no state at all this lands on the last but one.
    void PreviousState() {
        if (Count() > 0)
            SetState((Count() + currentIndex_ - 1) % Count());
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("states", &MonoIndexedSwitch::states);
        type.Field("startingIndex", &MonoIndexedSwitch::startingIndex);
        type.Method("SetState", &MonoIndexedSwitch::SetState);
        type.Method("NextState", &MonoIndexedSwitch::NextState);
        type.Method("PreviousState", &MonoIndexedSwitch::PreviousState);
    }

    std::vector<T> states;
    int startingIndex = 0;

protected:
    virtual void OnInit() {}
    virtual void Refresh(int previousIndex, int index) = 0;

private:
    void Awake() final {
        if (initialized_)
            return;
        Init();
        if (!states.empty())
            SetState(startingIndex);
    }

    int currentIndex_ = -1;
    T currentValue_{};
    bool initialized_ = false;
};

} // namespace Velmora::Common
