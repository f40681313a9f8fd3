#pragma once

// A fixture with a world and the baked resources, in which a test can write layouts of its own.

#include <gmock/gmock.h>

#include "Engine/Assets/Package.h"
#include "Engine/Core/Frame.h"
#include "Engine/Engine.h"
#include "Engine/Layout/LayoutTemplates.h"
#include "Support/FailureTrap.h"

namespace Testing {

class EngineTest : public testing::Test {
protected:
    // Fails the test if one of its texts had a character that no font has.
    ~EngineTest() override;

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Frame::Step();
    }

    // Makes a built-in layout of that name, over any baked one.
    void Define(const std::string& name, std::string xml) { files_["layouts/" + name + ".xml"] = std::move(xml); }
    void DefineText(const std::string& path, std::string text) { files_[path] = std::move(text); }

    // Instantiates the layout in the active scene. Errors name it "Test.xml".
    Engine::Ref<Engine::Object> Load(const std::string& xml) {
        return Engine::Instantiate(Engine::Resources::BuiltIn().Templates().Expand(xml, "Test", package_));
    }

    FailureTrap failures;

private:
    std::shared_ptr<Engine::Package> OpenResources();

    std::map<std::string, std::string> files_;
    std::shared_ptr<Engine::Package> package_ = OpenResources();
    Runtime::Provision<Engine::Resources> resources_{std::make_unique<Engine::Resources>(package_)};
    Engine::World world_;
};

}  // namespace Testing
