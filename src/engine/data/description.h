#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/routine.h"
#include "engine/data/codec.h"

namespace holdout {

namespace codec {

// An argument as the type that a method takes. Each fails when it is not one.
int IntArgument(const Argument& argument);
float FloatArgument(const Argument& argument);
bool BoolArgument(const Argument& argument);
Object& SenderArgument(const Argument& argument);

template <class Parameter>
decltype(auto) Convert(const Argument& argument) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (std::same_as<Plain, Object>) {
        return SenderArgument(argument);
    } else if constexpr (std::same_as<Plain, bool>) {
        return BoolArgument(argument);
    } else if constexpr (std::same_as<Plain, float>) {
        return FloatArgument(argument);
    } else if constexpr (std::same_as<Plain, int> || std::is_enum_v<Plain>) {
        return static_cast<Plain>(IntArgument(argument));
    } else {
        return Plain(argument.text);
    }
}

}  // namespace codec

/// Where a type says, once, which fields and methods it has. Loading, cloning, checking, and reading and
/// calling by name all go by it. A field that is not described is neither loaded nor cloned.
template <class T>
class Description {
public:
    explicit Description(TypeInfo& info) : info_(info) {}

    template <class Value, class Owner>
    void Field(std::string_view name, Value Owner::*member) {
        static_assert(!std::is_function_v<Value>, "a function is a Method or a Property");
        info_.AddField(name, ValueTypeOf<Value>(), [member](void* self) -> void* { return &(Self(self).*member); });
    }

    /// A value that is worked out when it is read by name. `get` is a member function or takes a `T&`.
    template <class Getter>
    void Property(std::string_view name, Getter get) {
        FieldInfo& field = info_.fields.emplace_back();
        field.name = name;
        field.get = [get](void* self, const Content& content) {
            return Codec<ValueOf<Getter>>::Write(std::invoke(get, Self(self)), content);
        };
    }
    /// One that can also be set, by name and from data. It is not cloned.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter get, Setter set) {
        Property(name, get);
        info_.fields.back().set = [get, set](void* self, const DataNode& node, Reader& reader) {
            ValueOf<Getter> value = std::invoke(get, Self(self));
            reader.Read(node, value);
            std::invoke(set, Self(self), std::move(value));
        };
    }

    /// A method that buttons, animation events and tools call by name. It takes nothing, a text, an int, a
    /// float, a bool, or the `Object&` that called. A component's method that returns a `Routine` is run.
    template <class Result, class Owner, class... Parameter>
    void Method(std::string_view name, Result (Owner::*method)(Parameter...)) {
        AddMethod<Parameter...>(name, method);
    }
    template <class Result, class Owner, class... Parameter>
    void Method(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        AddMethod<Parameter...>(name, method);
    }
    /// The same for a function that takes a `T&`, and perhaps the argument's text after it.
    template <class Function>
    requires std::is_class_v<Function>
    void Method(std::string_view name, Function function) {
        if constexpr (std::is_invocable_v<Function, T&>) {
            AddMethod<>(name, function);
        } else {
            AddMethod<std::string>(name, function);
        }
    }

    /// Takes over all that a base class describes.
    template <class Parent>
    void Base() {
        const TypeInfo& parent = DescriptionOf<Parent>();
        info_.base_names = parent.base_names;
        info_.base_names.push_back(parent.name);
        info_.Include(
            parent, [](void* self) -> void* { return static_cast<Parent*>(&Self(self)); }, true);
    }
    /// Takes over all that a member describes, as if its fields and methods were this type's own.
    template <class Value, class Owner>
    void Embed(Value Owner::*member) {
        info_.Include(
            DescriptionOf<Value>(), [member](void* self) -> void* { return &(Self(self).*member); }, true);
    }
    /// Answers by name for something that lives elsewhere: `reach` leads from a `T&` to a reference to it.
    /// Its fields are neither loaded nor cloned.
    template <class Reacher>
    void AnswerFor(Reacher reach) {
        info_.Include(
            DescriptionOf<ValueOf<Reacher>>(), [reach](void* self) -> void* { return &std::invoke(reach, Self(self)); },
            false);
    }

    /// Runs on each component, asset and table of this type once all the content has loaded.
    /// `check` is a const member function, or takes a `const T&`, with a `Checker&` after it.
    template <class Function>
    void Check(Function check) {
        info_.checks.emplace_back(
            [check](const void* self, Checker& checker) { std::invoke(check, *static_cast<const T*>(self), checker); });
    }

private:
    template <class Getter>
    using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

    static T& Self(void* self) { return *static_cast<T*>(self); }

    template <class... Parameter, class Function>
    void AddMethod(std::string_view name, Function function) {
        auto call = [function](void* self, [[maybe_unused]] const Argument& argument) {
            auto invoke = [&] { return std::invoke(function, Self(self), codec::Convert<Parameter>(argument)...); };
            if constexpr (std::same_as<decltype(invoke()), Routine>) {
                Self(self).Run(invoke());
            } else {
                invoke();
            }
        };
        info_.methods.push_back({std::string(name), call});
    }

    TypeInfo& info_;
};

template <class T>
const TypeInfo& DescriptionOf() {
    static const TypeInfo info = [] {
        TypeInfo made;
        made.name = TypeName(typeid(T));
        if constexpr (requires { &T::Describe; }) {
            // A class whose base has a description needs one of its own, with `d.Base<...>()` in it.
            Description<T> description(made);
            T::Describe(description);
        }
        return made;
    }();
    return info;
}

}  // namespace holdout
