/*
 * Draws the overworld and the world map and examines their pixels. draw_island gives a picture of
 * one terrain code alone in water, which the tests use to check a real map cell by cell, to tell
 * terrains apart and to find fills that run over their edges. Overworld cells are 40 pixels to a
 * side, with the party six rows and eight columns in from the top left; on the world map they are
 * 12 pixels apart.
 */
#include "campaign/overworld/movement.hpp"
#include "screens/overworld_view.hpp"
#include "screens/world_map_view.hpp"
#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

using enum Color;

// Draws a world of water with one other cell, whose corner falls on (120, 120) of the overworld.
Screen draw_island(Number code, Number slow_mode, decltype(draw_overworld)* view = draw_overworld) {
    Game game;
    for (int index = 1; index <= map_cells; ++index) {
        game.state.world_map.set(static_cast<Cell>(index), TerrainCode::water);
    }
    game.state.world_map[cell_at(4, 4)] = code;
    game.state.slow_mode = slow_mode;
    // This puts cell (1, 1) in the top left corner of the view, so cell (4, 4) starts at 3 * 40 =
    // 120 both ways and the party stays clear of it.
    place_party(game.state, cell_at(7, 9));
    game.run(view);
    return game.screen();
}

// The pixels of one cell, without the two edges that its neighbours draw over.
std::vector<Color> tile_at(const Screen& screen, int left_edge, int top_edge) {
    std::vector<Color> pixels;
    for (int y = top_edge; y < top_edge + 40; ++y) {
        std::copy_n(screen.page().row(y) + left_edge, 40, std::back_inserter(pixels));
    }
    return pixels;
}

// The page holds 12 rows of 16 cells. Each must look as its terrain does on an island.
void expect_cells_in_view(Cell top_left, Number slow_mode) {
    GameState state = new_game_state();
    state.slow_mode = slow_mode;
    place_party(state, cell_at(row_of(top_left) + 6, column_of(top_left) + 8));
    const Screen screen = map_of(state);

    std::map<Number, std::vector<Color>> tiles;
    for (int code = 1; code <= 9; ++code) {
        const auto terrain = static_cast<Number>(code);
        tiles[terrain] = tile_at(draw_island(terrain, slow_mode), 120, 120);
    }
    std::vector<std::pair<int, int>> covered;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 16; ++column) {
            const Cell cell = cell_at(row_of(top_left) + row, column_of(top_left) + column);
            // A tile that differs from its island is either drawn wrongly or hidden by the party,
            // so the list must come down to the party's three cells.
            if (tile_at(screen, 40 * column, 40 * row) != tiles[state.world_map[cell]]) {
                covered.emplace_back(row, column);
            }
        }
    }
    EXPECT_EQ(covered, (std::vector<std::pair<int, int>>{{6, 8}, {6, 9}, {7, 8}}))
        << "only the party covers a cell, and with a hand and its feet two more";
}

TEST(OverworldView, ShowsEachCellInItsPlaceUpToAllFourEdges) {
    for (const Number slow_mode : {fast_computer, slow_computer}) {
        // The last view ends at row 21 + 11 = 32 and column 21 + 15 = 36, the far corner of the
        // map; the first starts at the near one.
        for (const Cell top_left : {cell_at(1, 1), cell_at(12, 15), cell_at(21, 21)}) {
            SCOPED_TRACE(testing::Message()
                         << "speed " << slow_mode << ", row " << row_of(top_left));
            expect_cells_in_view(top_left, slow_mode);
        }
    }
}

TEST(MapViews, NeitherABarrierNorAPlaceLooksLikeOpenRoad) {
    const auto expect_told_apart = [](TerrainCode one, TerrainCode other) {
        const auto a = static_cast<Number>(one);
        const auto b = static_cast<Number>(other);
        SCOPED_TRACE(testing::Message() << "codes " << a << " and " << b);
        // Three pictures are compared, because two codes may differ in one view and still look
        // alike in another.
        EXPECT_NE(draw_island(a, fast_computer), draw_island(b, fast_computer));
        EXPECT_NE(draw_island(a, slow_computer), draw_island(b, slow_computer));
        EXPECT_NE(draw_island(a, fast_computer, show_world_map),
                  draw_island(b, fast_computer, show_world_map));
    };
    for (const TerrainCode road : {TerrainCode::plains, TerrainCode::bridge}) {
        for (const TerrainCode barrier : blocking_terrain) {
            expect_told_apart(road, barrier);
        }
        expect_told_apart(road, TerrainCode::castle);
        expect_told_apart(road, TerrainCode::town);
    }
}

TEST(OverworldView, EveryPictureIsFilledAndNoFillLeaks) {
    const struct {
        Number code;
        int x, y;
        Color feature;
        Color ground;
    } pictures[] = {
        {1, 10, 11, brown, green},     {2, 20, 10, light_green, green}, {2, 20, 30, brown, green},
        {3, 15, 30, dark_grey, green}, {3, 29, 30, dark_grey, green},   {4, 35, 35, cyan, blue},
        {5, 20, 30, brown, green},     {6, 10, 30, blue, green},        {7, 5, 5, black, brown},
        {9, 20, 20, black, green},     {8, 20, 20, black, black},
    };
    for (const auto& [code, x, y, feature, ground] : pictures) {
        const Screen screen = draw_island(code, fast_computer);
        EXPECT_EQ(screen.pixel(120 + x, 120 + y), feature) << "code " << code;
        // These two pixels lie near opposite corners of the tile, where the ground must show; a
        // fill that escaped its outline could have coloured them.
        EXPECT_EQ(screen.pixel(124, 124), ground) << "code " << code;
        EXPECT_EQ(screen.pixel(157, 157), ground) << "code " << code;

        // The eight cells around it are water still.
        const auto outside = [&](Color color) {
            return screen.count(color, 80, 80, 199, 199) - screen.count(color, 120, 120, 159, 159);
        };
        // The area is 120 by 120 pixels, which leaves 12800 without the middle tile, and a single
        // pixel of another colour makes the sum fall short.
        EXPECT_EQ(outside(blue) + outside(cyan), 8 * 40 * 40) << "code " << code;
    }
}

TEST(OverworldView, TheSpeedAnswerChoosesOutlinesOrNoTerrain) {
    const Screen outlines = draw_island(5, slow_computer);
    EXPECT_EQ(outlines.pixel(120, 130), red);
    EXPECT_EQ(outlines.count(black, 121, 121, 159, 159), 39 * 39);
    EXPECT_NE(draw_island(9, slow_computer), draw_island(1, slow_computer)) << "a gate stands out";

    const Screen bare = draw_island(5, 2);
    // With 2 as the answer no terrain is drawn. The party's cell starts at (320, 240), and this
    // red block of 21 by 21 pixels sits in its middle.
    EXPECT_EQ(bare.count(red, 330, 250, 350, 270), 21 * 21);
    EXPECT_EQ(bare.count(black) + bare.count(red) + bare.count(yellow), 640 * 480);
}

TEST(OverworldView, LeavesWhatLiesBeyondTheMap) {
    Game game;
    game.console.print_string("old text");
    game.run(draw_overworld);
    EXPECT_EQ(game.screen().row(1), "old text");
    // Drawing leaves its position in the state: 37 * 40 = 1480 and 33 * 40 = 1320, one cell past
    // the 36 columns and 32 rows.
    EXPECT_EQ(game.state.tile_x, 1480);
    EXPECT_EQ(game.state.tile_y, 1320);
}

TEST(WorldMapView, ShowsEachCellAsItIsNowUntilAKey) {
    Game game;
    game.state.world_map.set(Cell::strait_4, TerrainCode::bridge);
    game.state.world_map[Cell::strait_2] = 0;
    game.console.print_string("old text");
    game.run(show_world_map);

    const auto square = [&](Cell cell) {
        return game.screen().pixel(12 * column_of(cell) + 94, 12 * row_of(cell) + 14);
    };
    EXPECT_EQ(square(Cell::castle_velkora), red);
    EXPECT_EQ(square(Cell::strait_4), dark_grey);
    EXPECT_EQ(square(Cell::strait_2), black);
    // The grid takes 36 * 12 + 1 = 433 by 32 * 12 + 1 = 385 pixels. Around it all is black, so
    // leftover text would upset the count, and the cell with code 0 adds its inside of 11 by 11.
    EXPECT_EQ(game.screen().count(black), 640 * 480 - 433 * 385 + 11 * 11);

    game.type(shift);
    EXPECT_EQ(game.screen(), Screen());
    // This is the corner of the last square: 12 * 36 + 88 = 520 and 12 * 32 + 8 = 392.
    EXPECT_EQ(game.state.tile_x, 520);
    EXPECT_EQ(game.state.tile_y, 392);
}

}  // namespace
}  // namespace velkora
