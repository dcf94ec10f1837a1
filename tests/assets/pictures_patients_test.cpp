// The patient and mouth pictures fit together: pictures that replace one another keep one size, and each
// surgery patient assembled from its parts at the scene's placements reads as one figure with the wounds
// inside its open mouth.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "picture_files.h"

namespace {

// These numbers and sides become part of file names and keys of the placement table, so an added
// patient needs its pictures and its placements too.
const std::vector<int> kPatients = {1, 2, 3, 4};
const std::vector<std::string> kSides = {"L", "R"};
constexpr int kLidFrames = 15;
// Alpha thresholds out of 255. From kVisible on, a pixel counts as seen, which ignores the
// faintest edge pixels; from kOpaque on, about half, it counts as hiding what lies behind it.
constexpr std::uint8_t kVisible = 16;
constexpr std::uint8_t kOpaque = 128;

using asset_test::PixelSize;
using asset_test::pngSize;

// ---------------------------------------------------------------------------------------------------------
// Pictures that replace one another by a texture swap.

struct SwapGroup {
    // Used only in failure messages; the names are what is compared.
    std::string what;
    std::vector<std::string> names;
};

// Two fixed pairs and six groups for each of the four patients, 26 in all. The names are built
// from number and side, so a picture that does not exist shows up as a failure in the size test.
std::vector<SwapGroup> swapGroups() {
    std::vector<SwapGroup> groups = {
        {"the two mustache pieces", {"char1_hair_mustachi.png", "char4_hair_mustachi.png"}},
        {"the mouth plate's target and the placed plate", {"Mouth_Pad_Hint.png", "Mouth_Pad2.png"}},
    };
    for (int patient : kPatients) {
        const std::string prefix = "char" + std::to_string(patient) + "_";
        for (const std::string& side : kSides) {
            SwapGroup lids{"eyelid frames of patient " + std::to_string(patient) + " " + side, {}};
            // Lid frames count from 1 to 15, whereas the selection eyes further down count from 0
            // to 4.
            for (int frame = 1; frame <= kLidFrames; ++frame) {
                lids.names.push_back(prefix + "eye_ani_" + side + "_" + std::to_string(frame) + ".png");
            }
            groups.push_back(lids);
            groups.push_back(
                {"eyebrows of patient " + std::to_string(patient) + " " + side,
                 {prefix + "eyebrow_" + side + "_3.png", prefix + "eyebrow_" + side + "_5.png"}});
        }
        groups.push_back({"selection figures of patient " + std::to_string(patient),
                          {prefix + "body_1.png", prefix + "body_2.png"}});
        SwapGroup eyes{"selection eye frames of patient " + std::to_string(patient), {}};
        for (int frame = 0; frame <= 4; ++frame) {
            eyes.names.push_back(prefix + "eye_" + std::to_string(frame) + ".png");
        }
        groups.push_back(eyes);
    }
    return groups;
}

TEST(PatientPictures, PicturesThatReplaceOneAnotherShareOneSize) {
    for (const SwapGroup& group : swapGroups()) {
        const std::optional<PixelSize> first = pngSize(group.names.front());
        // Has to stop the test: a missing first picture gives an empty optional, and further
        // missing ones would compare equal to it and pass. Once the first is known to exist, a
        // missing later one differs from it and fails.
        ASSERT_TRUE(first) << group.names.front() << " is missing or not a PNG";
        for (const std::string& name : group.names) {
            EXPECT_EQ(pngSize(name), first) << group.what << ": " << name;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The surgery rig, assembled as the scene places it (reference coordinates, y up).

struct Point {
    double x = 0;
    double y = 0;
};

// Edges in reference units with y up, so bottom is the smaller y.
struct Rect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    // Shared edges count as inside, so a box contains itself.
    bool contains(const Rect& other) const {
        return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
    }
    double middleY() const { return (bottom + top) / 2; }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.left << ".." << r.right << " x " << r.bottom << ".." << r.top << "]";
}

// A picture as the scene shows it: centred on a reference point, one pixel a reference unit.
class PlacedPicture {
  public:
    // Decoding happens here, once for each object. A picture that fails to decode is recorded as a
    // test failure by decodedPicture and does not throw.
    PlacedPicture(const std::string& name, Point centre)
        : name_(name), centre_(centre), image_(asset_test::decodedPicture(name)) {}

    const std::string& name() const { return name_; }
    Point centre() const { return centre_; }
    // Dividing by 2.0 keeps the half unit of an odd size: a picture 101 wide centred on 390 starts
    // at 339.5.
    double left() const { return centre_.x - image_.width / 2.0; }
    double top() const { return centre_.y + image_.height / 2.0; }

    // Turns a reference point into a pixel, flipping y because rows count down from the top. A
    // picture 100 wide centred on x 390 starts at 340, so x 340.5 falls in column 0. The floor
    // matters left of and above the picture: a plain cast would turn -0.5 into 0 and read the edge
    // pixel, where floor gives -1.
    std::uint8_t alphaAt(Point p) const {
        return image_
            .pixelAt(static_cast<int>(std::floor(p.x - left())), static_cast<int>(std::floor(top() - p.y)))
            .a;
    }
    bool opaqueAt(Point p) const { return alphaAt(p) >= kOpaque; }

    // The reference point at the middle of pixel (column, row).
    Point pointOf(int column, int row) const { return {left() + column + 0.5, top() - row - 0.5}; }

    // Hands the visitor reference points and not columns and rows, so a pixel of one picture can
    // be looked up directly in another through alphaAt, wherever the two are placed.
    template <typename Visit>
    void forEachPixelAtLeast(std::uint8_t alpha, Visit visit) const {
        for (int row = 0; row < image_.height; ++row) {
            for (int column = 0; column < image_.width; ++column) {
                if (image_.pixelAt(column, row).a >= alpha) {
                    visit(pointOf(column, row));
                }
            }
        }
    }

    // The box of everything that can be seen of the picture.
    Rect visibleBounds() const {
        // Starts inside out so that the first visible pixel sets all four edges. A picture with
        // nothing to see keeps these values.
        Rect box{1e9, 1e9, -1e9, -1e9};
        forEachPixelAtLeast(kVisible, [&](Point p) {
            // Points arrive at pixel middles, so half a unit outward gives the pixel's edge: a
            // lone pixel at 340.5 spans 340 to 341.
            box.left = std::min(box.left, p.x - 0.5);
            box.right = std::max(box.right, p.x + 0.5);
            box.bottom = std::min(box.bottom, p.y - 0.5);
            box.top = std::max(box.top, p.y + 0.5);
        });
        return box;
    }

  private:
    std::string name_;
    Point centre_;
    engine::Image image_;
};

using Placements = std::map<std::string, Point>;

// Where the surgery scene places each patient's parts.
const std::map<int, Placements>& rigPlacements() {
    // Built on the first call and shared afterwards. The keys are the middle parts of the file
    // names, except that eye_L and eye_R stand for all lid frames of that side. Only patients 1
    // and 4 have a hair_mustachi entry, and hasMustache relies on that.
    static const std::map<int, Placements> table = {
        {1,
         {{"body", {390, -185}},
          {"face", {380, 673}},
          {"ear_R", {597, 596}},
          {"ear_L", {179, 599}},
          {"eyebrow_R", {485, 796}},
          {"eyebrow_L", {279, 794}},
          {"hair", {394, 812}},
          {"hair_mustachi", {402, 468}},
          {"eyeball_L", {284, 707}},
          {"eyeball_R", {487, 707}},
          {"white_part_L", {284, 709}},
          {"white_part_R", {487, 709}},
          {"eye_L", {279, 716}},
          {"eye_R", {492, 716}}}},
        {2,
         {{"body", {385, -120}},
          {"face", {390, 665}},
          {"ear_R", {593, 595}},
          {"ear_L", {182, 595}},
          {"eyebrow_R", {476, 752}},
          {"eyebrow_L", {299, 754}},
          {"hair", {382, 770}},
          {"eyeball_L", {287, 687}},
          {"eyeball_R", {486, 687}},
          {"white_part_L", {288, 686}},
          {"white_part_R", {486, 686}},
          {"eye_L", {288, 693}},
          {"eye_R", {485, 693}}}},
        {3,
         {{"body", {397, -160}},
          {"face", {386, 649}},
          {"ear_R", {595, 620}},
          {"ear_L", {180, 620}},
          {"eyebrow_R", {478, 773}},
          {"eyebrow_L", {295, 773}},
          {"hair", {395, 844}},
          {"eyeball_L", {280, 696}},
          {"eyeball_R", {493, 696}},
          {"white_part_L", {280, 696}},
          {"white_part_R", {493, 696}},
          {"eye_L", {280, 706}},
          {"eye_R", {492, 706}}}},
        {4,
         {{"body", {375, -140}},
          {"face", {392, 664}},
          {"ear_R", {606, 609}},
          {"ear_L", {173, 609}},
          {"eyebrow_R", {475, 788}},
          {"eyebrow_L", {295, 788}},
          {"hair", {377, 812}},
          {"hair_mustachi", {386, 704}},
          {"eyeball_L", {283, 701}},
          {"eyeball_R", {487, 701}},
          {"white_part_L", {283, 701}},
          {"white_part_R", {487, 701}},
          {"eye_L", {278, 711}},
          {"eye_R", {489, 711}}}},
    };
    return table;
}

// One point for all patients, as are the contents below it, so the mouth pictures must all be open
// at the same places.
const Point kMouth{388, 548};

// What the scene lays into the mouth, at the points it uses.
const std::vector<std::pair<std::string, Point>> kMouthContents = {
    {"Lip_Water1.png", {397, 420}},
    {"Tube_Injury.png", {310, 580}},
    {"Tube_Injury.png", {487, 561}},
    {"Tube_Injury.png", {278, 523}},
    {"Cotton_Injury_1.png", {356, 569}},
    {"Cotton_Injury_2.png", {415, 568}},
    {"Plucker_Cotton_Injury1.png", {310, 505}},
    {"Plucker_Cotton_Injury2.png", {382, 519}},
    {"Plucker_Cotton_Injury3.png", {467, 500}},
    {"Injection_Injury1.png", {450, 565}},
    {"Injection_Injury2.png", {394, 591}},
    {"Injection_Injury3.png", {305, 535}},
    {"Mouth_Dust.png", {391, 529}},
    {"playarea_fork_skin.png", {454, 470}},
    {"playarea_fork_skin.png", {330, 500}},
    {"Touge_Water1.png", {392, 483}},
};

// One patient's parts, decoded on first use.
class Rig {
  public:
    explicit Rig(int patient) : patient_(patient) {}

    // Throws if the table has no such part for this patient, so the mustache may be asked for only
    // after hasMustache says yes.
    const PlacedPicture& part(const std::string& part) {
        return picture("char" + std::to_string(patient_) + "_" + part + ".png", place(part));
    }
    // The frames of one side share a single placement, because the scene swaps the texture and
    // leaves the lid where it is.
    const PlacedPicture& lid(const std::string& side, int frame) {
        return picture(
            "char" + std::to_string(patient_) + "_eye_ani_" + side + "_" + std::to_string(frame) + ".png",
            place("eye_" + side));
    }
    const PlacedPicture& mouth() { return picture("char" + std::to_string(patient_) + "_mouth.png", kMouth); }
    bool hasMustache() const { return rigPlacements().at(patient_).count("hair_mustachi") > 0; }
    std::string label() const { return "patient " + std::to_string(patient_); }

  private:
    Point place(const std::string& part) const { return rigPlacements().at(patient_).at(part); }
    // The cache is keyed by file name alone and keeps the centre of the first request, which
    // suffices because a name has one placement within a rig. Tests hold several returned
    // references while they ask for more pictures; that works because std::map does not move its
    // elements on insertion. A container that relocates them would leave those references
    // dangling.
    const PlacedPicture& picture(const std::string& name, Point centre) {
        auto found = pictures_.find(name);
        if (found == pictures_.end()) {
            found = pictures_.emplace(name, PlacedPicture(name, centre)).first;
        }
        return found->second;
    }

    int patient_;
    std::map<std::string, PlacedPicture> pictures_;
};

// Compares the boxes of what is visible, not the outlines, so clear margins in the files have no
// effect on the result.
TEST(PatientRig, EyeballsLieInsideTheEyeWhites) {
    for (int patient : kPatients) {
        Rig rig(patient);
        for (const std::string& side : kSides) {
            const Rect white = rig.part("white_part_" + side).visibleBounds();
            const Rect ball = rig.part("eyeball_" + side).visibleBounds();
            EXPECT_TRUE(white.contains(ball))
                << rig.label() << " " << side << ": eyeball " << ball << ", white " << white;
        }
    }
}

TEST(PatientRig, EyeWhitesAndEyelidsLieOnTheFace) {
    for (int patient : kPatients) {
        Rig rig(patient);
        const Rect face = rig.part("face").visibleBounds();
        for (const std::string& side : kSides) {
            const Rect white = rig.part("white_part_" + side).visibleBounds();
            EXPECT_TRUE(face.contains(white))
                << rig.label() << " " << side << ": white " << white << ", face " << face;
            // All 15 frames are checked and not just the resting ones, since any of them may spill
            // over the face by its own shape.
            for (int frame = 1; frame <= kLidFrames; ++frame) {
                const Rect lid = rig.lid(side, frame).visibleBounds();
                EXPECT_TRUE(face.contains(lid))
                    << rig.label() << " lid " << side << frame << ": " << lid << ", face " << face;
            }
        }
    }
}

TEST(PatientRig, EarsStickOutOfTheSidesOfTheFace) {
    for (int patient : kPatients) {
        Rig rig(patient);
        const Rect face = rig.part("face").visibleBounds();
        const Rect left = rig.part("ear_L").visibleBounds();
        const Rect right = rig.part("ear_R").visibleBounds();
        // Two conditions for each ear: its outer edge lies beyond the face, and its inner edge
        // reaches past the face's edge, so no gap opens between them.
        EXPECT_TRUE(left.left < face.left && face.left < left.right)
            << rig.label() << ": ear " << left << ", face " << face;
        EXPECT_TRUE(right.left < face.right && face.right < right.right)
            << rig.label() << ": ear " << right << ", face " << face;
        for (const Rect& ear : {left, right}) {
            EXPECT_TRUE(ear.bottom > face.bottom && ear.top < face.top)
                << rig.label() << ": ear " << ear << ", face " << face;
        }
    }
}

TEST(PatientRig, MouthSitsInTheLowerFaceClearOfTheEyes) {
    for (int patient : kPatients) {
        Rig rig(patient);
        const Rect face = rig.part("face").visibleBounds();
        const PlacedPicture& mouth = rig.mouth();
        const Rect box = mouth.visibleBounds();
        EXPECT_TRUE(face.contains(box)) << rig.label() << ": mouth " << box << ", face " << face;
        // With y up, a smaller middle means lower on the face.
        EXPECT_LT(box.middleY(), face.middleY()) << rig.label() << ": mouth " << box << ", face " << face;
        for (const std::string& side : kSides) {
            // Counts pixels visible in both pictures. Boxes would be too coarse here, as the
            // corners of two rounded shapes can overlap without the shapes touching.
            int overlapping = 0;
            rig.part("white_part_" + side).forEachPixelAtLeast(kVisible, [&](Point p) {
                overlapping += mouth.alphaAt(p) >= kVisible ? 1 : 0;
            });
            EXPECT_EQ(overlapping, 0) << rig.label() << ": the mouth runs into eye " << side;
        }
    }
}

TEST(PatientRig, WoundsLieInsideTheOpenMouth) {
    for (int patient : kPatients) {
        Rig rig(patient);
        // Tests only the point each content is centred on, not its whole extent, and does not
        // decode the content pictures; their names serve the message.
        for (const auto& [name, where] : kMouthContents) {
            EXPECT_TRUE(rig.mouth().opaqueAt(where)) << rig.label() << ": " << name << " at (" << where.x
                                                     << ", " << where.y << ") lies outside the mouth";
        }
    }
}

// The winks and the blink shut the lid while the expressions may have enlarged the eye white by a fifth.
TEST(PatientRig, ShutEyelidsHideTheEnlargedEyeWhite) {
    constexpr double kEnlarged = 1.2;
    for (int patient : kPatients) {
        Rig rig(patient);
        for (const std::string& side : kSides) {
            const PlacedPicture& white = rig.part("white_part_" + side);
            for (int frame : {10, 11, 12, 15}) {
                const PlacedPicture& lid = rig.lid(side, frame);
                int uncovered = 0;
                white.forEachPixelAtLeast(kVisible, [&](Point p) {
                    // Scales the pixel's offset from the white's centre while the lid stays at its
                    // own size. With the centre at x 284, a pixel at 304 moves to 284 + 20 * 1.2 =
                    // 308, and the lid has to be opaque there.
                    const Point grown{white.centre().x + (p.x - white.centre().x) * kEnlarged,
                                      white.centre().y + (p.y - white.centre().y) * kEnlarged};
                    uncovered += lid.opaqueAt(grown) ? 0 : 1;
                });
                EXPECT_EQ(uncovered, 0) << rig.label() << " " << lid.name() << " leaves the white showing";
            }
        }
    }
}

// How much of each part of an eye white at rest lid frame `frame` hides: the halves below and above its
// middle, and the upper half's outer and inner sides.
struct LidCover {
    // Shares from 0, nothing hidden, to 1, entirely hidden. The outer and inner values divide up
    // the upper half only.
    double lower = 0, upper = 0, upperOuter = 0, upperInner = 0;
};

LidCover lidCover(Rig& rig, const std::string& side, int frame) {
    const PlacedPicture& white = rig.part("white_part_" + side);
    const PlacedPicture& lid = rig.lid(side, frame);
    // The L side lies at smaller x, so its outer corner is to the left. Multiplying by this sign
    // makes a positive offset mean outward on both sides.
    const double outward = side == "L" ? -1 : 1;
    double counts[4] = {}, hidden[4] = {};
    white.forEachPixelAtLeast(kVisible, [&](Point p) {
        // The middle is the point where the picture is placed, not the centre of its visible
        // pixels. A pixel exactly on it counts as lower.
        const bool above = p.y > white.centre().y;
        const bool outer = (p.x - white.centre().x) * outward > 0;
        const bool covered = lid.opaqueAt(p);
        // An upper pixel is counted twice, once for its half and once for its side: above and
        // outer gives parts 1 and 2. A lower one gives part 0 and -1, which the check inside
        // skips.
        for (int part : {above ? 1 : 0, above ? (outer ? 2 : 3) : -1}) {
            if (part >= 0) {
                counts[part] += 1;
                hidden[part] += covered ? 1 : 0;
            }
        }
    });
    // The order follows the fields of LidCover. The counts are doubles, so these are fractions; a
    // part without any visible pixel would give 0 / 0, a NaN that fails whichever expectation uses
    // it.
    return {hidden[0] / counts[0], hidden[1] / counts[1], hidden[2] / counts[2], hidden[3] / counts[3]};
}

// The faces rest on these lid frames; a face that only moves the upper lid a little reads as no face at all.
constexpr int kHappyLid = 1, kNeutralLid = 5, kSadLid = 6;

TEST(PatientRig, TheHappyFacesEyesSmileWithTheCheeksPushedUp) {
    for (int patient : kPatients) {
        Rig rig(patient);
        for (const std::string& side : kSides) {
            // If the lower half has 200 visible pixels, the happy lid must hide at least 50 of
            // them and the neutral lid at most 4. The second limit shows that the raised cheek
            // belongs to the smile and not to the resting face.
            EXPECT_GE(lidCover(rig, side, kHappyLid).lower, 0.25) << rig.label() << " " << side;
            EXPECT_LE(lidCover(rig, side, kNeutralLid).lower, 0.02) << rig.label() << " " << side;
        }
    }
}

TEST(PatientRig, TheSadFacesLidsDroopTowardTheOuterCorners) {
    for (int patient : kPatients) {
        Rig rig(patient);
        for (const std::string& side : kSides) {
            // The neutral lid is measured as a baseline, so the droop is judged by the difference
            // and not by an absolute amount.
            const LidCover sad = lidCover(rig, side, kSadLid);
            const LidCover neutral = lidCover(rig, side, kNeutralLid);
            // If the inner side is hidden by 0.30, the outer side needs 0.45. The slant has to
            // come from the sad frame itself, since the neutral frame's two sides may differ by no
            // more than 0.05.
            EXPECT_GE(sad.upperOuter, sad.upperInner + 0.15) << rig.label() << " " << side;
            EXPECT_GE(sad.upper, neutral.upper + 0.2) << rig.label() << " " << side;
            EXPECT_NEAR(neutral.upperOuter, neutral.upperInner, 0.05) << rig.label() << " " << side;
        }
    }
}

TEST(PatientRig, MustacheShowsPastTheFace) {
    for (int patient : kPatients) {
        Rig rig(patient);
        // Patients 2 and 3 have no such piece, and asking the rig for it would throw.
        if (!rig.hasMustache()) {
            continue;
        }
        const PlacedPicture& face = rig.part("face");
        int showing = 0;
        // Uses the strict threshold on both sides: a pixel counts only where the piece is opaque
        // and the face is practically clear, so soft edges do not add to the total.
        rig.part("hair_mustachi").forEachPixelAtLeast(kOpaque, [&](Point p) {
            showing += face.alphaAt(p) < kVisible ? 1 : 0;
        });
        // The count is in picture pixels, so it has to be reconsidered if the pictures are drawn
        // at another resolution.
        EXPECT_GT(showing, 1000) << rig.label() << ": the face hides the piece under it";
    }
}

}  // namespace
