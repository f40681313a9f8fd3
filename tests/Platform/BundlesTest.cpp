/*
 * Checks how Bundles downloads, caches and recovers, with a fake Http that serves local files and
 * records every requested name. Initialize() fetches the list "Android" and Fetch() a single
 * bundle; both step the engine because loading takes several frames. The record shows whether a
 * bundle came from the cache or the network.
 */
#include "Platform/Bundles/Bundles.h"

#include "Platform/Http/Http.h"
#include "Runtime/Files.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

namespace Platform {
namespace {

using namespace Runtime;

// Serves the baked bundles under their bare names.
struct BundleHost : Http {
    struct Answer : Transfer {
        std::optional<HttpResponse> Poll() override { return response; }
        HttpResponse response;
    };

    std::unique_ptr<Transfer> Start(HttpRequest request) override {
        fetched.push_back(request.url);
        std::string file = ReadFile(ProgramRoot() / "assets" / "bundles" / request.url);
        // Cuts one answer in half but still reports status 200, so the damage can only be told
        // from the content.
        if (std::exchange(cutNext, false)) file.resize(file.size() / 2);
        auto answer = std::make_unique<Answer>();
        answer->response = {.status = 200, .body = {file.begin(), file.end()}};
        return answer;
    }

    std::vector<std::string> fetched;
    bool cutNext = false;
};

struct BundlesTest : Testing::EngineTest {
    void Initialize() {
        Forget(bundles.Initialize("", "Android"));
        Step(3);
    }

    Bundles::Bundle Fetch(const std::string& name) {
        const auto loading = bundles.Load(name);
        Step(6);
        return loading.Result();
    }

    // http owns the host; this pointer only gives the tests access and holds as long as the
    // fixture. It must be declared before http, which takes it over.
    BundleHost* host = new BundleHost;
    Provision<Http> http{std::unique_ptr<Http>(host)};
    Testing::TemporaryFolder cache;
    Bundles bundles{cache.Path()};
};

TEST_F(BundlesTest, ABundleIsDownloadedOnceUnlessItsCachedFileIsDamaged) {
    Initialize();
    // Starts a load and leaves it running, so the Fetch below asks for the same bundle meanwhile.
    // Both share one download.
    Forget(bundles.Load("se014"));
    EXPECT_TRUE(Fetch("se014")->FindSound("se014"));
    Initialize();
    EXPECT_TRUE(Fetch("se014"));
    std::filesystem::resize_file(cache.Path() / "se014", 10);
    Initialize();
    EXPECT_TRUE(Fetch("se014"));
    // Every Initialize() requests the list anew. The second "se014" comes only after its cached
    // file was cut to 10 bytes.
    EXPECT_THAT(host->fetched, testing::ElementsAre("Android", "se014", "Android", "Android", "se014"));
}

TEST_F(BundlesTest, ABrokenDownloadFailsAndCanBeAskedForAgain) {
    // Hits the list rather than a bundle, since that is requested first; the bundle must load all
    // the same.
    host->cutNext = true;
    Initialize();
    EXPECT_TRUE(Fetch("se014"));

    host->cutNext = true;
    EXPECT_FALSE(Fetch("se015"));
    EXPECT_TRUE(Fetch("se015"));
    // A name that leads out of the folder is refused as a missing asset.
    EXPECT_THROW(Fetch("../se015"), Engine::MissingAssetError);
}

}  // namespace
}  // namespace Platform
