/*
 * Gives each test a package in which its own files hide the baked ones.
 */
#include "Support/EngineTest.h"

#include "Engine/Text/Fonts.h"
#include "Runtime/Files.h"

namespace Testing {

EngineTest::~EngineTest() {
    EXPECT_EQ(Engine::Fonts::TakeMissing(), "") << "No font has these characters.";
}

std::shared_ptr<Engine::Package> EngineTest::OpenResources() {
    const auto baked = Engine::Package::OpenFolder(Runtime::ProgramRoot() / "assets" / "resources");
    // Looks in files_ at each read, because tests define their layouts after the package is made.
    const auto read = [this, baked](const std::string& path) {
        const auto own = files_.find(path);
        return own != files_.end() ? own->second : baked->FindText(path);
    };
    return std::make_shared<Engine::Package>(read, baked->TemplateFiles());
}

}  // namespace Testing
