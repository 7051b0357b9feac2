/*
 * Runs os::httpGet against a LoopbackHttpServer on this machine and checks the returned body, the
 * size limit, the accepted addresses and the text of a transport error. The size and address
 * failures are logic_error types, so the runtime_error handler in the last test cannot mistake
 * them for a failed connection.
 */
#include "platform/os/HttpClient.h"

#include "platform/os/tests/LoopbackHttpServer.h"

#include <gtest/gtest.h>

TEST(HttpClient, GetsTheBodyOfAnyStatus) {
    LoopbackHttpServer server;
    server.respond(200, "text/plain", "{\"a\": 1}");
    EXPECT_EQ(os::httpGet(server.baseUrl() + "/Download/versions.txt", 1000), "{\"a\": 1}");
    server.respond(404, "text/html", "<html>missing</html>");
    EXPECT_EQ(os::httpGet(server.baseUrl() + "/x", 1000), "<html>missing</html>");
    EXPECT_EQ(server.requestedPaths(), (std::vector<std::string>{"/Download/versions.txt", "/x"}));
}

TEST(HttpClient, BodyLargerThanTheLimitThrows) {
    LoopbackHttpServer server;
    server.respond(200, "text/plain", std::string(5000, 'x'));
    // The limit is inclusive: 5000 bytes fail against 4999 and pass against 5000.
    EXPECT_THROW(os::httpGet(server.baseUrl() + "/big", 4999), std::length_error);
    EXPECT_EQ(os::httpGet(server.baseUrl() + "/big", 5000).size(), 5000U);
}

TEST(HttpClient, PlainHttpOnlyToLoopback) {
    for (const char* address : {"http://example.invalid/Download/versions.txt", "ftp://127.0.0.1/x",
                                "file:///etc/passwd", "not an address"}) {
        EXPECT_THROW(os::httpGet(address, 1000), std::invalid_argument) << address;
    }
}

TEST(HttpClient, RefusedConnectionThrowsTheSendError) {
    std::string base;
    {
        // The inner block ends the server, which closes its listening socket, so the saved port
        // refuses the connection.
        LoopbackHttpServer server;
        base = server.baseUrl();
    }
    try {
        os::httpGet(base + "/Download/versions.txt", 1000);
        FAIL() << "no exception";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Error send request (7)");  // CURLE_COULDNT_CONNECT
    }
}
