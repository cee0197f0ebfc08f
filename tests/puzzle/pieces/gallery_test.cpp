// Draws the pieces, checks what the pixels must show, and leaves the pictures in build/shots/ to be looked
// at. In a film each cell plays the same scene, started a few frames after the cell that follows it.
#include <functional>

#include "engine/system/screen.h"
#include "puzzle/pieces/effects/pooled_particle.h"
#include "puzzle/pieces/pieces_fixture.h"
#include "puzzle/pieces/templates/piece_art.h"
#include "puzzle/pieces/templates/piece_templates.h"

namespace strandix {
namespace {

using enum DotColor;

constexpr int kCells = 14;
constexpr float kCellWidth = 2;

class Gallery : public PiecesFixture {
protected:
    Gallery() : PiecesFixture({1920, 1080}) {}

    // Centres the row on x = 0: cell 0 lies at -13 and cell 13 at 13.
    static Vector3 Cell(int index, float y) {
        return {kCellWidth * (float(index) - (kCells - 1) / 2.0f), y, 0};
    }

    // Gives every cell its cue, the last cell first, and stops with each at its own moment.
    void Film(int framesApart, const std::function<void(int cell, int frame)>& direct) {
        // With 3 frames between cells the film has 42 frames. Cell 13 gets its frame 0 at the
        // third of them and cell 0 at the very last, so at the end cell c has reached frame 3 * c
        // and the picture reads from left to right as time going on.
        const int length = framesApart * kCells;
        for (int now = 0; now < length; ++now) {
            for (int cell = 0; cell < kCells; ++cell) {
                const int frame = now - (length - 1 - cell * framesApart);
                // The callback runs in every frame from a cell's start onwards, so it must itself
                // pick the frames in which it acts.
                if (frame >= 0) direct(cell, frame);
            }
            // Dots in `sharing` are spread anew before every step, including those that the
            // callback has just added.
            SpreadSharedDots(sharing);
            stage.Step();
        }
    }

    std::vector<Ref<DotTheme3>> AddRow(const std::vector<DotColor>& colors, float y) {
        std::vector<Ref<DotTheme3>> row;
        for (int cell = 0; cell < kCells; ++cell) row.push_back(AddDot(colors, Cell(cell, y)));
        stage.Step();
        return row;
    }

    void Shoot(std::string_view name) {
        // The capture is kept because the brightness checks read it and not the live scene. A test
        // must shoot before it checks, and shoot again after a change.
        picture = stage.Host().Capture();
        stage.SaveShot(name);
    }

    float BrightnessAt(Vector2 point) const {
        // The weights add up to 1, so the result runs from 0 for black to 1 for white. Colours
        // that differ only in hue can come out equal, which is what the comparison of marks needs.
        const Pixel pixel = picture.At(Screen::ToPixel(point));
        return (0.299f * pixel[0] + 0.587f * pixel[1] + 0.114f * pixel[2]) / 255;
    }

    bool IsJellyAt(Vector2 point) const { return BrightnessAt(point) > 0.45f; }

    // Of the points of a grid `width` across about each place, how many differ strongly in brightness.
    int DifferingPoints(Vector3 a, Vector3 b, float width) const {
        int differing = 0;
        for (int sample = 0; sample < 400; ++sample) {
            // The 400 samples form a grid of 20 by 20. For a width of 0.5 the offsets run from
            // -0.25 to 0.225 on each axis.
            const Vector3 offset = Vector3(sample % 20 - 10, sample / 20 - 10, 0) * (width / 20);
            // The comparison counts as 0 or 1, so the sum is the number of differing points out of
            // 400.
            differing += std::abs(BrightnessAt(a + offset) - BrightnessAt(b + offset)) > 0.15f;
        }
        return differing;
    }

    static void PlayEffect(std::string_view key, Vector3 position) {
        PoolManager::Instance->Take<PooledParticle>(key)->Play(position);
    }

    // A test that puts several dots on one node adds them here to have them spread during a film.
    std::vector<Ref<Dot>> sharing;
    Bitmap picture;
};

TEST_F(Gallery, EveryPieceIsDrawnAndNoTwoSkinsShareAMark) {
    // The two-coloured skins must stay at the front: the checks on index 2 below rely on it to
    // leave them out of the line colours.
    std::vector<std::vector<DotColor>> skins{{Blue, Purple}, {Yellow, Pink}};
    for (const DotPaint& paint : kDotPaints) skins.push_back({paint.dotColor});
    for (int i = 0; i < std::ssize(skins); ++i) {
        AddDot(skins[i], Cell(i, 6.5f));
        const int top = AddNode(Cell(i, 4.8f)).nodeIndex;
        auto& pivot = AddNode(Cell(i, 2.2f));
        const int bottom = AddNode(Cell(i, -0.6f)).nodeIndex;
        const DotColor color = i < 2 ? None : skins[i][0];
        AddLine({top, pivot.nodeIndex, color});
        AddLine({pivot.nodeIndex, pivot.nodeIndex, color, {bottom}});
        pivot.SetRotatable(true);
        if (i % 2 == 1) AddDot(skins[i], Cell(i, 2.2f));
    }
    for (const std::size_t i : {2, 3, 8, 9}) lines[i]->Signal();
    // Only cell 12 gets a line, and both cells get a dot at y = 3.5, halfway between 4.8 and 2.2.
    // The last check of this test compares the two.
    AddLine({AddNode(Cell(12, 4.8f)).nodeIndex, AddNode(Cell(12, 2.2f)).nodeIndex, Blue});
    for (const int cell : {12, 13}) AddDot({Red}, Cell(cell, 3.5f));

    // The kinds of node, bare and under a dot.
    for (const float y : {-3.0f, -5.5f}) {
        AddNode(Cell(0, y));
        AddNode(Cell(1, y)).SetMovable(y == -3);
        for (int number = 0; number < 2; ++number)
            AddNode(Cell(2 + number, y), NodeType::Portal).SetPortalIndex(number);
        auto& stack = AddNode(Cell(4, y));
        stack.stackColors = {Red, Red, Blue};
        stack.stackPosition = {0.6f, -0.5f};
        AddNode(Cell(5, y), NodeType::Freeze);
        auto& frozen = AddNode(Cell(7, y), NodeType::Freeze);
        AddLine({frozen.nodeIndex, AddNode(Cell(8, y)).nodeIndex});
        AddLine({AddNode(Cell(6, y + 0.8f)).nodeIndex, frozen.nodeIndex});
        // The node is handed the lines, so the two that meet it are added first.
        frozen.SetFreeze(lines, y == -3 ? Red : Cyan);
    }
    AddDot({Red}, Cell(7, -3));
    // Adding 2 skips the two-coloured skins, so cell 0 shows the first single colour.
    for (const int cell : {0, 2, 3, 4, 5, 7}) AddDot(skins[cell + 2], Cell(cell, -5.5f));
    // These two dots share one node and are spread apart by the call that follows.
    for (const DotColor color : {Blue, Purple}) sharing.push_back(AddDot({color}, Cell(1, -5.5f)));
    SpreadSharedDots(sharing);
    SceneObject& hand = BuildTutorialHand(board);
    hand.SetPosition(AddDot({Red}, Cell(10, -3)).Object().Position());
    hand.SetActive(true);
    stage.Wait(0.45f);
    Shoot("pieces");
    // A notice logged while the pieces were built or drawn fails the test.
    EXPECT_EQ(stage.log.Take(LogLevel::Notice), std::vector<std::string>());

    // Without hue, any two dots differ strongly in a good part of their middles, and so do the marks of any
    // two coloured lines.
    for (int a = 0; a < std::ssize(skins); ++a) {
        // Starting b at 0 and stopping before a compares each pair once and never a skin with
        // itself.
        for (int b = 0; b < a; ++b) {
            EXPECT_GT(DifferingPoints(Cell(a, 6.5f), Cell(b, 6.5f), 0.5f), 30)
                << "skins " << a << " and " << b;
            // Because a is greater than b, this leaves out every pair with a two-coloured skin,
            // whose lines have no colour.
            if (b < 2) continue;
            EXPECT_GT(DifferingPoints(Cell(a, 3.5f), Cell(b, 3.5f), 0.4f), 30)
                << "lines " << a << " and " << b;
        }
    }
    // A dot that passes over a line hides its mark.
    EXPECT_LT(DifferingPoints(Cell(12, 3.5f), Cell(13, 3.5f), 0.5f), 50);
}

TEST_F(Gallery, ADragDrawsAnUnbrokenStrandToTheFingerInEveryDirection) {
    // Each row has its own colours, height and drag length, from 0.35 up to 2.
    const std::tuple<std::vector<DotColor>, float, float> rows[] = {
        {{Pink}, 6.6f, 0.35f}, {{Orange}, 4.4f, 0.7f}, {{Yellow, Pink}, 1.4f, 1.2f}, {{Cyan}, -4, 2}};
    std::vector<std::pair<Vector3, Vector3>> drags;
    for (const auto& [colors, y, length] : rows) {
        for (int i = 0; i < 8; ++i) {
            const Vector3 home(3.3f * (float(i) - 3.5f), y, 0);
            // Eight directions, 45 degrees apart, cover the axes and the diagonals.
            const Vector3 finger = home + Vector3(DirectionAt(45.0f * float(i)) * length, 0);
            DotTheme3& dot = AddDot(colors, home);
            stage.Step();
            dot.Drag(finger, home, Lerp(home, finger, 5));
            drags.emplace_back(home, finger);
        }
    }
    stage.Wait(1);
    Shoot("pieces_drags");

    for (const auto& [home, finger] : drags) {
        // Sampling in steps of a twentieth of the length finds a gap anywhere along the strand.
        // The point 0.35 beyond the finger must be dark, so the strand also has to end there.
        for (float along = 0; along <= 1; along += 0.05f) EXPECT_TRUE(IsJellyAt(Lerp(home, finger, along)));
        EXPECT_FALSE(IsJellyAt(finger + DirectionOf(finger - home) * 0.35f));
    }
}

TEST_F(Gallery, ADotThatIsLetGoSettlesRoundOnItsNode) {
    const auto springing = AddRow({Green}, 4.6f);
    const auto moving = AddRow({Yellow}, 0.2f);
    const auto wobbling = AddRow({Red}, -2);
    const auto appearing = AddRow({Blue}, -4);
    const Vector3 line{0.9f, 2.8f, 0};
    for (int cell = 0; cell < kCells; ++cell) {
        // Only these two rows are pulled out beforehand, since letting go needs a stretched dot to
        // start from. The other two rows start from rest.
        for (const auto& dot : {springing[cell], moving[cell]}) {
            const Vector3 home = dot->Object().Position();
            dot->Drag(home + line * 0.6f, home, home + line);
        }
    }
    // The pull settles before the film starts, so all cells let go from the same state.
    stage.Wait(1);
    Film(3, [&](int cell, int frame) {
        if (frame > 0) return;
        springing[cell]->Backward(Cell(cell, 4.6f) + line * 0.6f, Cell(cell, 4.6f), Cell(cell, 4.6f) + line);
        moving[cell]->Move(Cell(cell, 0.2f) + line, Cell(cell, 0.2f), Cell(cell, 0.2f) + line);
        wobbling[cell]->Shake();
        appearing[cell]->Appear();
    });
    Shoot("pieces_motion");

    // Cell 13 is the furthest along, with 40 steps since its cue. Points all round at 0.52 from
    // the node must be dark, so a dot that is still stretched or off its node fails.
    for (float angle = 0; angle < 360; angle += 15) {
        const Vector2 home = Cell(kCells - 1, 4.6f);
        EXPECT_FALSE(IsJellyAt(home + DirectionAt(angle) * 0.52f));
    }
}

TEST_F(Gallery, AMergeLeavesNothingBehind) {
    const auto upper = AddRow({Orange}, 7);
    const auto centres = AddRow({Orange}, 3.6f);
    const auto lower = AddRow({Orange}, 1.6f);
    const auto collected = AddRow({Orange}, -2);
    const auto exploding = AddRow({Orange}, -5.5f);
    Film(3, [&](int cell, int frame) {
        const Vector3 centre = Cell(cell, 3.6f);
        if (frame == 0) {
            // The dots from above and below are drawn to the centre at y = 3.6, from 3.4 and 2
            // units away.
            for (const auto& side : {upper[cell], lower[cell]})
                side->Merge(centre, side->Object().Position(), centre);
            centres[cell]->OrderSortingOrder(Dot::kResolvingOrder);
            collected[cell]->Merge();
            exploding[cell]->Merge();
        }
        // Cells from 6 onwards reach frame 18, so the explosion appears in cells 7, 9, 11 and 13,
        // and the even cells beside them show the dot without it.
        if (frame == 18 && cell % 2 == 1) PlayEffect("dot_explode", Cell(cell, -5.5f));
    });
    Shoot("pieces_merge");

    // Cell 0 has only just been told to merge and still shows its dot, while cell 13 is 39 frames
    // in and must be empty. The last two points lie between the centre and each side, where a
    // leftover strand would show.
    EXPECT_TRUE(IsJellyAt(Cell(0, -2)));
    EXPECT_FALSE(IsJellyAt(Cell(kCells - 1, -2)));
    EXPECT_FALSE(IsJellyAt(Cell(kCells - 1, 2.9f)));
    EXPECT_FALSE(IsJellyAt(Cell(kCells - 1, 4.3f)));
}

TEST_F(Gallery, ASplitPairBurstsForGoodAndItsTwoDotsRemain) {
    const auto pairs = AddRow({Yellow, Pink}, 2);
    const auto alone = AddRow({Yellow, Pink}, -2);
    Film(5, [&](int cell, int frame) {
        // With 5 frames between cells, cell c ends at frame 5 * c, so the burst shows from cell 6
        // onwards.
        if (frame == 30) PlayEffect("dot_split", Cell(cell, 2));
        if (frame > 0) return;
        alone[cell]->Split();
        pairs[cell]->Split();
        // One dot of each colour takes the place of the pair, yellow drawn above pink. Both join
        // `sharing`, so the film moves them apart from this frame on.
        for (const auto& [color, order] : {std::pair{Yellow, 10}, {Pink, 9}}) {
            DotTheme3& dot = AddDot({color}, Cell(cell, 2));
            dot.Split();
            dot.OrderSortingOrder(order);
            sharing.push_back(dot);
        }
    });
    Shoot("pieces_split");

    EXPECT_TRUE(IsJellyAt(Cell(0, -2)));
    EXPECT_FALSE(IsJellyAt(Cell(kCells - 1, -2)));
    // The two dots must end up on either side of the node, at 0.4 to the left and right.
    for (const float x : {-0.4f, 0.4f}) EXPECT_TRUE(IsJellyAt(Cell(kCells - 1, 2) + Vector3(x, 0, 0)));
}

TEST_F(Gallery, TheEffectsShowTheirArt) {
    Film(3, [&](int cell, int frame) {
        // Only odd cells play, and the shift by 1 puts each column midway between two cells: cell
        // 1 lies at -11 and its effects at -12.
        if (frame > 0 || cell % 2 == 0) return;
        float y = 9.3f;
        for (const auto* key :
             {"rotate_signal", "dot_explode", "dot_split", "disapear_sparkle", "pop_explosion"}) {
            // Lowering y before each use places the five effects at 6.2, 3.1, 0, -3.1 and -6.2.
            PlayEffect(key, Cell(cell, y -= 3.1f) - Vector3(1, 0, 0));
        }
    });
    Shoot("pieces_effects");
    // Gives the effects of the first picture time to finish before the second is set up.
    stage.Wait(1);

    for (int i = 0; i < 4; ++i) {
        const Vector3 place(10.5f - 7 * float(i), 3.5f, 0);
        PlayEffect("endgame_ready", place);
        auto& star = *PoolManager::Instance->Take<PooledParticle>("flying_star");
        star.Play(place - Vector3(2, 10, 0), {0.65f, 0.65f, 1}, 3);
        const Vector3 goal = place - Vector3(0, 4, 0);
        // The flight starts after 0.25 seconds and ends at 0.75, while the star shrinks to nothing
        // over the same time.
        Tweens::MoveAlong(star.Object(), {goal - Vector3(2.5f, 3, 0), goal}, 0.5f)
            .WithDelay(0.25f)
            .WithEase(Ease::InOutSine);
        Tweens::Scale(star.Object(), Vector3(0), 0.5f).WithDelay(0.25f).WithEase(Ease::InOutSine);
        // The waits add up, so at the shot the four stars are 0.74, 0.6, 0.46 and 0.2 seconds old.
        // They show the flight from just before its end back to just before its start.
        stage.Wait(i == 3 ? 0.2f : i == 2 ? 0.26f : 0.14f);
    }
    Shoot("pieces_finale");
    EXPECT_EQ(stage.log.Take(LogLevel::Notice), std::vector<std::string>());
    // This is where the last star starts: its place is (-10.5, 3.5), less (2, 10). At 0.2 seconds
    // it is still within its delay, so it must shine there at full size.
    EXPECT_GT(BrightnessAt({-12.5f, -6.5f}), 0.9f);
}

}  // namespace
}  // namespace strandix
