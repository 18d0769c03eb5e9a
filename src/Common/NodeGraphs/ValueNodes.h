#pragma once

#include "Common/NodeGraphs/GraphContext.h"

// The bases of nodes that yield a value to the node that links to them. Ports of one kind link only with each other.

namespace Velmora::Common {

namespace GenericConnection {
/// The kind of ports that carry a bool.
inline constexpr const char* Boolean = "Boolean";
/// The kind of ports that carry a number.
inline constexpr const char* Number = "Number";
} // namespace GenericConnection

class BooleanNode : public GraphNode {
public:
    /// Where a consumer's boolean output links to it.
    InputPort value{GenericConnection::Boolean};

    virtual bool GetValue() const = 0;
};

class FloatNodeBase : public GraphNode {
public:
    /// Where a consumer's number output links to it.
    InputPort owner{GenericConnection::Number};

    virtual float GetValue() const = 0;
};

/// A boolean node that judges a T taken from its graph's context:
///
///     class HasLowHealth : public BooleanGetterNode<Enemy> {
///         bool Evaluate(Enemy& enemy) const override { return enemy.HealthFraction() < 0.25f; }
///     };
///
/// Describe it with `BooleanGetterNode<T>::DescribeFields(type)`.
template <class T>
class BooleanGetterNode : public BooleanNode {
public:
    bool invert = false;

    bool GetValue() const final { return Evaluate(*ContextExtensions::GetFromContext<T>(*this)) != invert; }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("invert", &BooleanGetterNode::invert);
    }

protected:
    virtual bool Evaluate(T& item) const = 0;
};

/// A number node that measures a T taken from its graph's context.
template <class T>
class FloatGetterNode : public FloatNodeBase {
public:
    float GetValue() const final { return Evaluate(*ContextExtensions::GetFromContext<T>(*this)); }

protected:
    virtual float Evaluate(T& item) const = 0;
};

} // namespace Velmora::Common
