#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"
#include "shell/AppGlobals.h"

// The torch's light must show the wounds, not veil them: under the light every wound stands out from the
// mouth around it at least as much as it does with the light hidden. Measured on the real pictures, drawn
// headless: the wound's own pixels (those that change when it alone is hidden) against a ring of the
// pixels around them, by the difference of their mean luminance.

namespace {

using game_testing::InstrumentsStage;

constexpr engine::Size kFrame = {640, 960};
// How far the ring reaches out from the wound, in reference units.
constexpr float kRingWidth = 10;
// Means of the same pixels with the same light added may differ in their last bits.
constexpr double kRounding = 1e-6;
// How much brighter, at the least, the light makes a wound it falls on (luminance, 0 to 255).
constexpr double kBrightening = 20;

// Luminance of an sRGB pixel, 0 to 255.
double luminance(const std::uint8_t* pixel) {
    return 0.2126 * pixel[0] + 0.7152 * pixel[1] + 0.0722 * pixel[2];
}

// Which pixels of a picture belong to something.
struct PixelMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> set;
    int left = 0, top = 0, right = -1, bottom = -1;  // the box round the set pixels

    bool empty() const { return right < left; }
    bool at(int x, int y) const { return set[static_cast<std::size_t>(y) * width + x] != 0; }
};

// The pixels in which two pictures of one size differ.
PixelMask differenceOf(const engine::Image& a, const engine::Image& b) {
    PixelMask mask{a.width, a.height, std::vector<std::uint8_t>(a.pixels.size() / 4, 0)};
    mask.left = a.width;
    mask.top = a.height;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * a.width + x;
            if (std::equal(&a.pixels[i * 4], &a.pixels[i * 4 + 3], &b.pixels[i * 4]))
                continue;
            mask.set[i] = 1;
            mask.left = std::min(mask.left, x);
            mask.right = std::max(mask.right, x);
            mask.top = std::min(mask.top, y);
            mask.bottom = std::max(mask.bottom, y);
        }
    }
    return mask;
}

// The pixels within `reach` pixels of the mask (a square's reach) that are not in it.
PixelMask ringAround(const PixelMask& mask, int reach) {
    PixelMask ring{mask.width, mask.height, std::vector<std::uint8_t>(mask.set.size(), 0)};
    ring.left = std::max(0, mask.left - reach);
    ring.top = std::max(0, mask.top - reach);
    ring.right = std::min(mask.width - 1, mask.right + reach);
    ring.bottom = std::min(mask.height - 1, mask.bottom + reach);
    // Grown along the rows, then along the columns.
    std::vector<std::uint8_t> rows(mask.set.size(), 0);
    for (int y = mask.top; y <= mask.bottom; ++y) {
        for (int x = ring.left; x <= ring.right; ++x) {
            for (int dx = -reach; dx <= reach && !rows[y * mask.width + x]; ++dx) {
                const int from = x + dx;
                if (from >= 0 && from < mask.width && mask.at(from, y))
                    rows[y * mask.width + x] = 1;
            }
        }
    }
    for (int y = ring.top; y <= ring.bottom; ++y) {
        for (int x = ring.left; x <= ring.right; ++x) {
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                const int from = y + dy;
                near = from >= mask.top && from <= mask.bottom && rows[from * mask.width + x];
            }
            ring.set[y * mask.width + x] = near && !mask.at(x, y);
        }
    }
    return ring;
}

double meanLuminance(const engine::Image& picture, const PixelMask& mask) {
    double sum = 0;
    int count = 0;
    for (int y = std::max(0, mask.top); y <= mask.bottom; ++y) {
        for (int x = std::max(0, mask.left); x <= mask.right; ++x) {
            if (!mask.at(x, y))
                continue;
            sum += luminance(&picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4]);
            ++count;
        }
    }
    return count ? sum / count : 0;
}

struct Wound {
    std::string name;
    engine::Node* node;
    bool inTheLight = true;  // the drool hangs over the chin, in the lower lip's shadow
};

// Every wound of both pages that shows once the torch is on.
std::vector<Wound> namedWounds(Brenvik_Phase1& scene) {
    std::vector<Wound> wounds = {{"Mouth_Dust", scene.Mouth_Dust}, {"Lip_Water", scene.Lip_Water, false}};
    auto add = [&wounds](const char* name, auto& group) {
        for (std::size_t i = 0; i < std::size(group); ++i)
            wounds.push_back({std::string(name) + "[" + std::to_string(i) + "]", group[i]});
    };
    add("Tube_Injury", scene.Tube_Injury);
    add("Injection_Injury", scene.Injection_Injury);
    add("PluckerCotton_Injury", scene.PluckerCotton_Injury);
    add("Cotton_Injury", scene.Cotton_Injury);
    add("Fork_Skin", scene.Fork_Skin);
    add("Fork", scene.Fork);
    return wounds;
}

class SurgeryTorchlight : public InstrumentsStage, public testing::WithParamInterface<int> {
  protected:
    // The plate placed by a drag, the torch on through its switch, its words faded; then time stands still,
    // so that every picture below shows the scene in one and the same moment.
    void treatmentUnderTheTorch() {
        Character_Selection = GetParam();
        start(kFrame);
        dropPlate();
        touchUp(centreOf(surgery().MouthPlate_Target));
        switchTorchOn();
        stepSeconds(2);
        director().pause();
    }
    engine::Image frame() {
        step();
        return picture();
    }
    // How each wound stands out from what is around it, with the torch's light shown and hidden.
    void expectTheLightToShowEach(const std::vector<Wound>& wounds) {
        engine::Node* light = surgery().Torch_Light;
        const engine::Image lit = frame();
        light->setVisible(false);
        const engine::Image dark = frame();
        light->setVisible(true);
        const int reach = static_cast<int>(std::lround(kRingWidth * kFrame.width / 768));
        for (const Wound& wound : wounds) {
            light->setVisible(false);
            wound.node->setVisible(false);
            const PixelMask own = differenceOf(dark, frame());
            wound.node->setVisible(true);
            light->setVisible(true);
            ASSERT_FALSE(own.empty()) << wound.name << " does not show";
            const PixelMask ring = ringAround(own, reach);
            if (wound.inTheLight) {
                EXPECT_GT(meanLuminance(lit, own), meanLuminance(dark, own) + kBrightening)
                    << wound.name << " is not lit";
            }
            const double litContrast = std::abs(meanLuminance(lit, own) - meanLuminance(lit, ring));
            const double darkContrast = std::abs(meanLuminance(dark, own) - meanLuminance(dark, ring));
            EXPECT_GE(litContrast, darkContrast - kRounding)
                << wound.name << ": luminance difference to the mouth around it " << litContrast << " lit, "
                << darkContrast << " with the light hidden";
        }
    }
};

TEST_P(SurgeryTorchlight, EveryWoundIsLitAndStandsOutUnderTheLightAtLeastAsWellAsWithoutIt) {
    treatmentUnderTheTorch();
    Brenvik_Phase1& scene = surgery();
    expectTheLightToShowEach(namedWounds(scene));

    // As the rinse leaves the mouth: the dirt gone, the tongue full of water.
    scene.Mouth_Dust->setOpacity(0);
    scene.Tongue_Water->setScale(ReferenceCanvas::meanScale());
    expectTheLightToShowEach({{"Tongue_Water", scene.Tongue_Water}});
}

INSTANTIATE_TEST_SUITE_P(Patients, SurgeryTorchlight, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Patient" + std::to_string(info.param);
                         });

}  // namespace
