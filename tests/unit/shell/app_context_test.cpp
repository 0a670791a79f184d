/*
 * Builds the program's context from the built-in asset table and from two tiny tables made by
 * hand, checking the fixed identity and window values in the first case and a reported failure in
 * the others.
 */
#include "shell/app_context.h"

#include <gtest/gtest.h>

using tavimora::AssetEntry;
using tavimora::AssetStore;

TEST(AppContext, BuiltFromTheBuiltInTableWithTheFixedIdentityAndWindow)
{
    QString error;
    const auto ctx = tavimora::buildAppContextOnThread(AssetStore::builtIn(), &error);
    ASSERT_TRUE(ctx.has_value()) << error.toStdString();
    EXPECT_EQ(ctx->identity.productName, QStringLiteral("Tavimora Typing Tutor"));
    EXPECT_EQ(ctx->identity.version, QStringLiteral("1.0.0"));
    EXPECT_EQ(ctx->identity.packageName, QStringLiteral("tavimora-typing-tutor-offline"));
    EXPECT_EQ(ctx->window.title, QStringLiteral("Tavimora Typing Tutor"));
    EXPECT_EQ(ctx->window.width, 1400);
    EXPECT_EQ(ctx->window.height, 900);
    EXPECT_EQ(ctx->window.minWidth, 1000);
    EXPECT_EQ(ctx->window.minHeight, 700);
    EXPECT_FALSE(ctx->window.center);
    EXPECT_FALSE(ctx->window.maximized);
    EXPECT_TRUE(ctx->window.resizable);
}

TEST(AppContext, FailsOnATableWithoutTheFontOrWithBadKeys)
{
    static const unsigned char kByte[] = {0x3b}; // an empty Brotli stream
    const AssetEntry noFont[] = {{"/index.html", kByte, 1, 0}};
    QString error;
    EXPECT_FALSE(tavimora::buildAppContextOnThread(AssetStore(noFont, 1), &error).has_value());
    EXPECT_TRUE(error.contains(QLatin1String("Padauk")));

    // The key has no leading slash, unlike the one above, and this time the context is built by
    // the direct call.
    const AssetEntry badKey[] = {{"fonts/x", kByte, 1, 0}};
    // Emptied so the message left by the first failure cannot pass for the second.
    error.clear();
    EXPECT_FALSE(tavimora::buildAppContext(AssetStore(badKey, 1), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}
