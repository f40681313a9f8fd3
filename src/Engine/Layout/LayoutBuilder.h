#pragma once

// Turns a layout into objects that are configured and bound, but in no scene and so not yet awake.

#include "Engine/Assets/Asset.h"
#include "Engine/Layout/Bound.h"

namespace Engine {

class LayoutBuilder {
public:
    static std::shared_ptr<Object> Build(const Layout& layout);
    static std::shared_ptr<Object> Copy(const Object& original);

private:
    struct Made {
        Component* component;
        const LayoutNode* node;
    };

    explicit LayoutBuilder(const Object* original) : original_(original) {}

    std::shared_ptr<Object> Run(const std::shared_ptr<const LayoutNode>& layout);
    std::shared_ptr<Object> MakeObject(const std::shared_ptr<const LayoutNode>& node);
    void AddComponent(Object& object, const std::string& type, const LayoutNode& node);
    void Bind(BoundField& field, Object& owner, const LayoutNode& node) const;
    static Object* ParentInLayout(const Object& object);
    bool BindOutwards(BoundField& field, Object& owner, std::string_view path, bool all) const;

    const Object* original_;
    std::vector<Made> made_;
};

}  // namespace Engine
