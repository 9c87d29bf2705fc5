// The desktop's proxy setting as a hint.
#include <gtest/gtest.h>

#include "desk/net/proxy.h"
#include "tests/support/fake_network_probe.h"
#include "tests/support/desk_fixture.h"

namespace plix {
namespace {

TEST(ProxyHost, PortSchemeUserAndPathAreDropped) {
    EXPECT_EQ(proxyHost("proxy.lan:3128"), "proxy.lan");
    EXPECT_EQ(proxyHost("http://proxy.lan:3128/"), "proxy.lan");
    EXPECT_EQ(proxyHost("http://user:secret@proxy.lan:8080"), "proxy.lan");
    EXPECT_EQ(proxyHost(" proxy.lan \n"), "proxy.lan");
    EXPECT_EQ(proxyHost("[::1]:3128"), "[::1]");
    EXPECT_EQ(proxyHost("http://"), "");
    EXPECT_EQ(proxyHost(""), "");
}

class Proxy : public testing::DeskFixture {
protected:
    testing::FakeNetworkProbe probe;
    void SetUp() override { desk.os.network = &probe; }
};

TEST_F(Proxy, SettingGivesTheHostAloneAsProxyAndNote) {
    probe.proxySetting = "http://cache.lan:3128/";
    getproxy(desk);
    EXPECT_EQ(st.ProxyServer, "cache.lan");
    EXPECT_EQ(st.ProxyNote, "cache.lan");
}

TEST_F(Proxy, NoSettingLeavesTheProxyAndSaysSo) {
    st.ProxyServer = "typed.lan:8080";
    getproxy(desk);
    EXPECT_EQ(st.ProxyServer, "typed.lan:8080");
    EXPECT_EQ(st.ProxyNote, "proxy not found");
    probe.proxySetting = "http://:3128";   // a setting without a host counts as none
    getproxy(desk);
    EXPECT_EQ(st.ProxyNote, "proxy not found");
}

}  // namespace
}  // namespace plix
