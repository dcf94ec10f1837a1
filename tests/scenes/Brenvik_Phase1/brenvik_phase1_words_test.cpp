// The surgery scene's words in every language: the ones a native speaker writes on a switch and on a
// button, as the real program shows them for the language it is given; and each label inside the room it
// may take, at the design size.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/text/label.h"
#include "json_reader.h"
#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"
#include "scratch_folder.h"
#include "strings/DeviceLanguage.h"
#include "shell/GameApp.h"
#include "strings/SurgeryTexts.h"

namespace {

using testing_support::JsonValue;

struct Words {
    const char* locale;
    const char* off;
    const char* on;
    const char* nextStep;
};

const Words kWords[] = {
    {"zh", "关", "开", "下一步"},
    {"fr", "ARRÊT", "MARCHE", "Étape suivante"},
    {"de", "AUS", "AN", "Nächster Schritt"},
    {"es", "OFF", "ON", "Siguiente paso"},
    {"ru", "ВЫКЛ", "ВКЛ", "Следующий шаг"},
    {"ko", "꺼짐", "켜짐", "다음 단계"},
    {"ja", "オフ", "オン", "次の ステップ"},
    {"nl", "UIT", "AAN", "Volgende stap"},
    {"ar", "إيقاف", "تشغيل", "الخطوة القادمة"},
    {"hi", "बंद", "चालू", "अगला चरण"},
    {"en", "OFF", "ON", "Next Step"},
    {"it", "OFF", "ON", "Next Step"},  // a language without words of its own reads the English ones
};

std::string localeName(const testing::TestParamInfo<Words>& info) {
    return info.param.locale;
}

// --- Through the real program ---------------------------------------------------------------------------

std::filesystem::path firstPageReplay() {
    const char* source = std::getenv("BRENVIK_SOURCE_DIR");
    return std::filesystem::path(source ? source : "") / "tests" / "replays" / "first_page.replay";
}

// The scene's tree after `frames` frames of the first page's replay, with `locale` as the device's language.
JsonValue treeAfter(const std::string& locale, int frames) {
    testing_support::ScratchFolder folder;
    const testing_support::ChildOutcome outcome = testing_support::runChild(
        {BRENVIK_LAUNCHER, "--headless", "--lang", locale, "--data-dir", (folder / "data").string(),
         "--replay", firstPageReplay().string(), "--frames", std::to_string(frames), "--dump-tree",
         (folder / "tree.json").string()},
        testing_support::environmentWith({}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
    return testing_support::readJsonFile(folder / "tree.json");
}

void collectTexts(const JsonValue& node, const std::function<bool(const JsonValue&)>& wanted, bool inside,
                  std::vector<std::string>& texts) {
    if (node["kind"].string == "label" && (inside || wanted(node)))
        texts.push_back(node["text"].string);
    for (const JsonValue& child : node["children"].items)
        collectTexts(child, wanted, inside || (node["kind"].string != "label" && wanted(node)), texts);
}

// The texts of the labels that pass `wanted`, or that lie in a node that does.
std::vector<std::string> textsWhere(const JsonValue& tree,
                                    const std::function<bool(const JsonValue&)>& wanted) {
    std::vector<std::string> texts;
    collectTexts(tree, wanted, false, texts);
    return texts;
}

// The torch's two labels stand turned with the torch; the popup's two lie on its panel.
bool torchWords(const JsonValue& node) {
    return node["kind"].string == "label" && node["rotation"].number == 15;
}
bool popupPanel(const JsonValue& node) {
    return node["image"].string == "Next_View_PopUp.png";
}

// As the scene starts and once the torch is on (its switch is pressed at 1.83 s).
constexpr int kBeforeTheTorch = 2;
constexpr int kTorchOn = 130;

class SurgeryWordsInTheProgram : public testing::TestWithParam<Words> {};

TEST_P(SurgeryWordsInTheProgram, TheTorchAndThePopupSayWhatANativeSpeakerWrites) {
    const Words& words = GetParam();
    const JsonValue before = treeAfter(words.locale, kBeforeTheTorch);
    EXPECT_EQ(textsWhere(before, torchWords), (std::vector<std::string>{words.off, words.off}));
    EXPECT_EQ(textsWhere(before, popupPanel), (std::vector<std::string>{words.nextStep, words.nextStep}));
    const JsonValue after = treeAfter(words.locale, kTorchOn);
    EXPECT_EQ(textsWhere(after, torchWords), (std::vector<std::string>{words.on, words.on}));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SurgeryWordsInTheProgram, testing::ValuesIn(kWords), localeName);

// --- Each label in its room -----------------------------------------------------------------------------

using game_testing::InstrumentsStage;

// The window's width in points and the popup's well, the part of the panel inside its rim (the panel's
// picture is 600 by 300 with a rim 26 wide).
constexpr float kWindowWidth = 320;
constexpr float kPanelRim = 26;
constexpr float kArrowPulse = 1.1f;
constexpr float kTorchBackSize = 60, kTorchFrontSize = 50;

float right(const engine::Rect& box) {
    return box.origin.x + box.size.width;
}

class SurgeryWordsRoom : public InstrumentsStage, public testing::WithParamInterface<Words> {
  protected:
    void SetUp() override {
        setDeviceLanguage(GetParam().locale);
        device_.emplace();  // the device's language is asked of the application
        start();            // the design size, 320 by 480
    }

    // Inside the window, at most the sizes the scene gives, the reddish copy larger by the same points.
    void expectTheTorchWordsInTheirRoom(const std::string& text) {
        const Brenvik_Phase1& scene = surgery();
        for (const engine::Label* label : {scene.Torch_Label_Back, scene.Torch_Label}) {
            EXPECT_EQ(label->getString(), text);
            const engine::Rect box = label->boundingBox();
            EXPECT_GE(box.origin.x, 0) << text;
            EXPECT_LE(right(box), kWindowWidth) << text << " runs out of the window";
        }
        const float back = scene.Torch_Label_Back->getFontSize();
        EXPECT_LE(back, kTorchBackSize);
        EXPECT_FLOAT_EQ(back - scene.Torch_Label->getFontSize(), kTorchBackSize - kTorchFrontSize);
    }

    std::optional<GameApp> device_;
};

TEST_P(SurgeryWordsRoom, TheTorchWordsStayInsideTheWindowBeforeAndAfterTheSwitch) {
    expectTheTorchWordsInTheirRoom(GetParam().off);
    switchTorchOn();  // the words pop in for half a second and stand at their full size
    expectTheTorchWordsInTheirRoom(GetParam().on);
}

TEST_P(SurgeryWordsRoom, ThePopupWordsStandBetweenItsArrowAndItsRightEdge) {
    const Brenvik_Phase1& scene = surgery();
    const engine::Node* arrow = scene.NextView_Next_Item;
    const float arrowRight = arrow->getParent()->getPositionX() + arrow->getPositionX() +
                             arrow->getContentSize().width * kArrowPulse / 2;
    const float wellRight = scene.NextView_Panel->getContentSize().width - kPanelRim;
    for (const engine::Label* label : {scene.NextView_Label_Back, scene.NextView_Label}) {
        const engine::Rect box = label->boundingBox();  // in the panel's units
        EXPECT_GE(box.origin.x, arrowRight) << label->getString() << " runs into the arrow";
        EXPECT_LE(right(box), wellRight) << label->getString() << " runs into the panel's rim";
    }
    const SurgeryTexts::DoubledWords& table = SurgeryTexts::kNextStep[deviceLanguageId()];
    const float back = scene.NextView_Label_Back->getFontSize();
    EXPECT_LE(back, table.backSize);
    EXPECT_FLOAT_EQ(back - scene.NextView_Label->getFontSize(), table.backSize - table.frontSize);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SurgeryWordsRoom, testing::ValuesIn(kWords), localeName);

using SurgeryWords = InstrumentsStage;

// Where the words fit, they keep the sizes the scene gives them: English is never made smaller.
TEST_F(SurgeryWords, EnglishWordsKeepTheSizesTheSceneGivesThem) {
    setDeviceLanguage("en");
    GameApp device;
    start();
    const Brenvik_Phase1& scene = surgery();
    EXPECT_EQ(scene.Torch_Label_Back->getFontSize(), kTorchBackSize);
    EXPECT_EQ(scene.Torch_Label->getFontSize(), kTorchFrontSize);
    EXPECT_EQ(scene.NextView_Label_Back->getFontSize(), 65);
    EXPECT_EQ(scene.NextView_Label->getFontSize(), 61);
}

}  // namespace
