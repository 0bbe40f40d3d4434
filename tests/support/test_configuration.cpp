// Apart from the rest of TestRun, which the benchmarks link without a web server.

#include "support/loopback_server.h"
#include "support/test_run.h"

namespace testing_support {

void TestRun::UseConfiguration(LoopbackServer& server, const std::string& document) const {
    server.Serve("/api/v1/get-config", {.body = document});
    Write("streaming/app_config.json", R"({"qel": {"main_qel_domain": ")" + server.Address() + R"(",
        "reserve_qel_domain": "r", "options": [{"provider": "offers"}, {"provider": "balance"}]},
        "build_params": {"build_type": "release", "inner_id": "i", "available_languages": []}})");
}

}  // namespace testing_support
