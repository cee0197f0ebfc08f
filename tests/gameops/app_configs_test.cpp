#include "gameops/config/app_configs.h"

#include <gmock/gmock.h>

#include "support/recorders.h"
#include "support/temp_folder.h"

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

AppConfigs Loaded(std::string_view text) {
    AppConfigs configs;
    configs.Load(std::as_bytes(std::span(text)));
    return configs;
}

TEST(AppConfigs, ReadsSectionsAndValuesWhateverTheLineEndsAndBlanks) {
    const AppConfigs configs = Loaded("\xEF\xBB\xBF[A]\r\n ; a comment\rplain=1\n \t \n\t spaced key \t=\t a "
                                      "= b ; c \nempty =\n  [ B ]  \nplain = 2");

    EXPECT_EQ(configs.GetValue("plain", "A").StringValue(), "1");
    EXPECT_EQ(configs.GetValue("spaced key", "A").StringValue(), "a = b ; c");
    EXPECT_EQ(configs.GetValue("empty", "A").StringValue(), "");
    EXPECT_EQ(configs.GetValue("plain", " B ").StringValue(), "2");
    EXPECT_THROW(configs.GetValue("plain", "B"), ConfigError);
    EXPECT_THROW(configs.GetValue("Plain", "A"), ConfigError);
}

TEST(AppConfigs, AMalformedLineIsReportedByNumberAndLeavesNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"[A]\r\nk=1\r\n \t\r\n[B] ; comment\n[C", "Parse configs failed at line 4. Expect ']'!"},
        {"[A]\nk=1\n[", "Parse configs failed at line 3. Expect ']'!"},
        {"; comment\rk=1\n[A]\nk=1", "Parse configs failed at line 2. Section not found!"},
        {"[A]\nk=1\n\nno value", "Parse configs failed at line 4. Key and value not found!"},
        {"[A]\nk=1\n = no key", "Parse configs failed at line 3. Key and value not found!"},
    };
    for (const auto& [text, error] : cases) {
        LogRecorder log;
        const AppConfigs configs = Loaded(text);
        EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre(error));
        EXPECT_THAT([&] { configs.GetValue("k", "A"); }, ThrowsMessage<ConfigError>(HasSubstr(error)));
    }
}

TEST(AppConfigs, ARepeatedNameThrowsAndKeepsWhatWasRead) {
    const TempFolder folder;
    for (const char* text : {"[A]\nk=1\nk=2", "[A]\nk=1\n[A]"}) {
        folder.Write("settings.ini", text);
        AppConfigs configs;
        EXPECT_THROW(configs.Load(folder.Path() / "settings.ini"), ConfigError);
        EXPECT_EQ(configs.GetValue("k", "A").IntValue(), 1);
    }
    EXPECT_THROW(AppConfigs().Load(folder.Path() / "missing.ini"), ConfigError);
}

TEST(ConfigValue, ConvertsOnlyWellFormedText) {
    EXPECT_TRUE(ConfigValue(" tRuE\t").BooleanValue());
    EXPECT_FALSE(ConfigValue("FALSE").BooleanValue());
    for (const char* text : {"1", "yes", "", "true!"}) {
        EXPECT_THROW(ConfigValue(text).BooleanValue(), ConfigError) << text;
    }

    EXPECT_EQ(ConfigValue("0,5").DoubleValue(), 5);
    EXPECT_EQ(ConfigValue(" -1,234.5e1 ").DoubleValue(), -12345);
    EXPECT_EQ(ConfigValue("+.5").DoubleValue(), 0.5);
    for (const char* text : {"", ",5", "1.0,5", "1e999", "nan", "inf", "0x10", "+-1", "1 2"}) {
        EXPECT_THROW(ConfigValue(text).DoubleValue(), ConfigError) << text;
    }

    EXPECT_EQ(ConfigValue(" +4294967296 ").LongValue(), 4294967296);
    EXPECT_EQ(ConfigValue("-2147483648").IntValue(), INT32_MIN);
    EXPECT_THROW(ConfigValue("2147483648").IntValue(), ConfigError);
    for (const char* text : {"", "1.0", "1,000", "9223372036854775808", "-"}) {
        EXPECT_THROW(ConfigValue(text).LongValue(), ConfigError) << text;
    }
}

}  // namespace
}  // namespace strandix
