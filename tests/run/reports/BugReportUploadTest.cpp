/*
 * Tests the upload of a zipped bug report with a real web client against a small HTTP server on
 * the loopback address. Upload starts the routine on a probe, steps the engine until the callback
 * has reported, and returns the outcome as one string. The server runs on a thread of its own and
 * keeps the form it received, which the test looks at only after that thread has ended.
 */
#include <thread>

#include <httplib.h>

#include "backend/CurlWebClient.h"
#include "engine/storage/FileSystem.h"
#include "run/reports/BugReportPackager.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

using testing::StartsWith;

namespace {

class BugReportUploadTest : public EngineTest {
protected:
    BugReportUploadTest() {
        app->GetServices().Provide<WebClient>(std::make_shared<CurlWebClient>());
        // The archive's path and bytes are already set here, since members are initialized before
        // the constructor's body runs.
        FileSystem::Current().Write(archive, bytes);
    }

    std::string Upload(const std::filesystem::path& file, int port, const std::string& path) {
        std::string outcome;
        Probe::Create("Uploader")
            ->StartRoutine(BugReportPackager::UploadZipRoutine(
                file, Format("http://127.0.0.1:{0}{1}", port, path),
                [&](bool success, const std::string& message) { outcome = (success ? "OK " : "FAIL ") + message; }));
        // The prefix makes the outcome non-empty even for an empty message, so a non-empty string
        // is a sound sign that the callback ran.
        EXPECT_TRUE(::AwaitRealWork([&] { return !outcome.empty(); },
                                    [this] {
                                        Step();
                                        Probe::TakeJournal();
                                    }));
        return outcome;
    }

    const std::filesystem::path archive = folder.Path() / "report.zip";
    // The length is given because the text holds a zero byte; without it the string would end
    // after "PK". The line break and the last byte, which is not valid UTF-8, would show a form
    // handled as text.
    const std::string bytes{"PK\0\r\n\xff", 6};
};

TEST_F(BugReportUploadTest, TheFormArrivesWholeAndEveryFailureIsReportedAsOne) {
    httplib::MultipartFormDataMap parts;
    httplib::Server server;
    server.Post("/reports", [&](const httplib::Request& request, httplib::Response& response) {
        // Runs on a thread of the server. Reading the parts waits for the join below, so they need
        // no lock.
        parts = request.files;
        response.set_content("thanks", "text/plain");
    });
    server.Post("/broken", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    // Binding comes before the thread starts, so the port is known by the time of the first
    // upload.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    EXPECT_EQ(Upload(archive, port, "/reports"), "OK thanks");
    EXPECT_THAT(Upload(archive, port, "/broken"), testing::AllOf(StartsWith("FAIL "), testing::HasSubstr("500")));
    EXPECT_EQ(Upload(folder.Path() / "none.zip", port, "/reports"), "FAIL Zip not found");
    // The listening call blocks until the server is stopped, so the join has to come second.
    server.stop();
    serving.join();
    // Nothing listens at the port any more, which makes this a failure to connect and not an
    // answer from a server.
    EXPECT_THAT(Upload(archive, port, "/reports"), StartsWith("FAIL "));

    // An assertion that ends the test, since the lookups below dereference what they find.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts.find("product")->second.content, "Cindersuit");
    EXPECT_EQ(parts.find("version")->second.content, "0.0.0");
    const httplib::MultipartFormData& file = parts.find("file")->second;
    EXPECT_EQ(std::tie(file.filename, file.content_type, file.content),
              std::tuple("report.zip", "application/zip", bytes));
}

} // namespace
