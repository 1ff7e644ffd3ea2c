/*
 * Checks how a term is looked up, cased, formatted and reported when it is bad, and how scene
 * components change with the language. The fixture adds small English and Maori term files that
 * share only one id, so the other ids show the fallback at work. Scene tests change the language
 * in the user settings and read the components straight after, without running a frame.
 */
#include "gameflow/CampaignTest.h"
#include "gameflow/localization/Localizations.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Corvantis::Localization {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public CampaignTest {
protected:
    // The Maori value holds all five long vowels and a line break, so changing its case reaches
    // beyond ASCII and must leave the break alone.
    LocalizationTest() {
        AddFile("Languages/Terms/English.json", R"({ "Items": [
            { "Id": "Shore", "Value": "Shore" }, { "Id": "Count", "Value": "Got {1}" },
            { "Id": "Brand", "Value": "iBrand", "IgnoreUppercase": true }] })");
        AddFile("Languages/Terms/Maori.json", R"({ "Items": [{ "Id": "Shore", "Value": "Ākau\nāēīōū" }] })");
    }
};

TEST_F(LocalizationTest, ALookUpFallsBackToEnglishTheFallbackAndTheKey) {
    UserSettings().SetLanguageId("Maori");
    EXPECT_EQ(Localizations::GetUpper("Shore"), "ĀKAU\nĀĒĪŌŪ");
    EXPECT_EQ(Localizations::GetLower("Shore"), "ākau\nāēīōū");
    // Maori has no such term, so the English one is used, and its IgnoreUppercase keeps the small
    // i. Has does not follow that fallback and answers for Maori alone.
    EXPECT_EQ(Localizations::GetUpper("Brand"), "iBrand");
    EXPECT_FALSE(Localizations::Has("Brand"));
    EXPECT_EQ(Localizations::Get("Shore", "", "Klingon"), "Shore");
    // The given fallback comes before the key, which is returned only when there is nothing else.
    EXPECT_EQ(Localizations::Get("Gone", "fallback"), "fallback");
    EXPECT_EQ(Localizations::Get("Gone"), "Gone");
    // The spaces and the dash drop out of the action's name on the way to the key.
    EXPECT_EQ(LocalizationManager::Instance()->GetControllerKey("Move - Left", ControllerType::Joystick),
              "ControllerJoystickMoveLeft");
}

TEST_F(LocalizationTest, ALanguageShowsItsTermsAndNumbersWithoutMakingAGlyph) {
    UserSettings().SetLanguageId("Maori");
    EXPECT_EQ(Localizations::Get("Shore"), "Ākau\nāēīōū");
    Font& font = *Assets::Load<Font>(Font::DefaultName);
    // This is a copy, as the atlas itself may change. If the pixels are still equal after every
    // glyph has been asked for, none of them had to be drawn. The letter Z at the end does change
    // the atlas, which proves that the comparison can see a new glyph.
    const std::vector<Color32> prepared(font.Atlas().Data().begin(), font.Atlas().Data().end());
    std::vector<ShapedGlyph> glyphs;
    font.Shape(Localizations::GetUpper("Shore") + " 12:07", glyphs);
    for (const ShapedGlyph& glyph : glyphs) font.ImageOf(glyph.Id);
    EXPECT_TRUE(std::ranges::equal(font.Atlas().Data(), prepared));

    font.Shape("Z", glyphs);
    font.ImageOf(glyphs[0].Id);
    EXPECT_FALSE(std::ranges::equal(font.Atlas().Data(), prepared));
}

TEST_F(LocalizationTest, ABadFormatWarnsAndStaysAsItIs) {
    // Placeholders count from 0, so {1} takes the second argument. With a single argument there is
    // no such place, and the text comes back as written, not even in upper case, with a warning
    // that names the key.
    EXPECT_EQ(Localizations::FormatUpper("Count", {1, "two"}), "GOT TWO");
    EXPECT_EQ(Localizations::FormatUpper("Count", {1}), "Got {1}");
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("Localizations.Format(): Bad format string 'Count' -> 'Got {1}'")));
}

TEST_F(LocalizationTest, ATermGivenTwiceEndsTheFile) {
    // The first A is kept and the second ends the reading, so B after it is lost. The error is
    // reported as a problem and does not reach the caller.
    AddFile("Languages/Terms/English.json", R"({ "Items": [{ "Id": "A" }, { "Id": "A" }, { "Id": "B" }] })");
    EXPECT_TRUE(Localizations::Has("A"));
    EXPECT_FALSE(Localizations::Has("B"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Language.Load('Languages/Terms/English'): Error loading")));
}

TEST_F(LocalizationTest, TheLaunchParameterLastsAndAnUnknownOneMeansEnglish) {
    Restart({"-language", "Maori"});
    EXPECT_EQ(Localizations::Get("Level1Name"), "Te Ākau");
    // Started without the parameter, the game still speaks Maori, so the choice was saved. The
    // unknown name in the next start does not leave that choice in force but gives English.
    Restart();
    EXPECT_EQ(Localizations::Get("Level1Name"), "Te Ākau");
    Restart({"-language", "../(["});
    EXPECT_EQ(Localizations::Get("Level1Name"), "The Shore");
}

TEST_F(LocalizationTest, ComponentsFollowTheLanguage) {
    LoadScene(R"(
        { "Name": "Follows", "Components": [{ "Type": "RichLabel" }, { "Type": "LocalizedText", "Key": "Shore", "Case": "Uppercase" }] },
        { "Name": "Fixed", "Components": [{ "Type": "PlainLabel" }, { "Type": "LocalizedText", "Key": "Shore", "Language": "English" }] },
        { "Name": "Flags", "Children": [{ "Name": "Maori" }, { "Name": "Other" }], "Components": [
            { "Type": "LocalizedGameObject", "Default": "./Other", "Options": [{ "LanguageId": "Maori", "Object": "./Maori" }] }] })");
    EXPECT_EQ(At<Label>("Follows").Text(), "SHORE");
    EXPECT_TRUE(At("Flags/Other").IsActive() && !At("Flags/Maori").IsActive());

    UserSettings().SetLanguageId("Maori");
    EXPECT_EQ(At<Label>("Follows").Text(), "ĀKAU\nĀĒĪŌŪ");
    // This text names its own language, so the change passes it by.
    EXPECT_EQ(At<Label>("Fixed").Text(), "Shore");
    EXPECT_TRUE(!At("Flags/Other").IsActive() && At("Flags/Maori").IsActive());
}

TEST_F(LocalizationTest, ImagesAndSwitchesFollowTheLanguage) {
    const auto sprite = [](std::string_view name) {
        return Assets::Find<Sprite>(Format("Interface/Sprites/{0}", name));
    };
    // Only Maori gets a sprite for this key. In English the image without a fallback keeps its own
    // sprite, Home, and the one with a fallback shows Button; in Maori both show Gear.
    LocalizationSettings::Instance()->GetLanguageById("Maori")->LanguageSprites.push_back({"Flag", sprite("Gear")});
    LoadScene(R"(
        { "Name": "Kept", "Components": [{ "Type": "Image", "Sprite": "Interface/Sprites/Home" },
                                         { "Type": "LocalizedImage", "Key": "Flag" }] },
        { "Name": "Fallen", "Components": [{ "Type": "Image", "Sprite": "Interface/Sprites/Home" },
                                           { "Type": "LocalizedImage", "Key": "Flag", "Fallback": "Interface/Sprites/Button" }] },
        { "Name": "Signs", "Children": [{ "Name": "Hidden" }, { "Name": "Usual" }], "Components": [
            { "Type": "LocalizedActivation", "Default": "./Usual", "Options": [{ "LanguageId": "Maori", "Object": "./Hidden" }] }] },
        { "Name": "Voice", "Components": [{ "Type": "Image" },
            { "Type": "LocalizedBehaviour", "Options": [{ "LanguageId": "English", "Behaviour": ".:Image" }] }] })");
    EXPECT_EQ(At<Image>("Kept").Sprite, sprite("Home"));
    EXPECT_EQ(At<Image>("Fallen").Sprite, sprite("Button"));
    EXPECT_TRUE(!At("Signs/Hidden").IsActive() && At("Signs/Usual").IsActive());
    EXPECT_TRUE(At<Image>("Voice").IsEnabled());

    // An option that is not Active hides its object, and as it names the language it hides the default too.
    UserSettings().SetLanguageId("Maori");
    EXPECT_EQ(At<Image>("Kept").Sprite, sprite("Gear"));
    EXPECT_EQ(At<Image>("Fallen").Sprite, sprite("Gear"));
    EXPECT_FALSE(At("Signs/Hidden").IsActive() || At("Signs/Usual").IsActive());
    EXPECT_FALSE(At<Image>("Voice").IsEnabled());
}

}
}
