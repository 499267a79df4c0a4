#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace holdout {

/// What a control does, written in data as one line or a list of them:
///
///     MenuMainScr.ClickPetsShop       a described method, on the nearest ancestor that has the class, else anywhere
///     ChatBtScr.ClickSmile 14         with an argument
///     Window/ShopScr.OpenTab 2        on the object of that name or path
///     Show Window                     also Hide, Toggle and Destroy
///
/// Classes, methods and objects are checked when the content loads.
class Calls {
public:
    static void Describe(Description<Calls>& d);
    void Read(const DataNode& node, Reader& reader);

    /// Makes them in order. One that fails is logged and does not stop the rest.
    void Make(Component& sender) const;

private:
    struct Call {
        std::string type;  ///< Empty for what is done to an object as a whole.
        std::string method;
        std::string argument;
        bool names_object = false;
        Handle<Object> object;

        static void Describe(Description<Call>& d);
        void Read(const DataNode& node, Reader& reader);
        void Make(Component& sender) const;
        Component* FindReceiver(Component& sender) const;
    };

    std::vector<Call> calls_;
};

}  // namespace holdout
