#include "screens/overworld_view.hpp"
#include "screens/world_map_view.hpp"
#include "support/game.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

using enum Color;

// Draws a world of water with one other cell, whose corner falls on (120, 120).
Screen draw_island(Number code, Number slow_mode) {
    Game game;
    for (int index = 1; index <= map_cells; ++index) {
        game.state.world_map.set(static_cast<Cell>(index), TerrainCode::water);
    }
    game.state.world_map[cell_at(4, 4)] = code;
    game.state.slow_mode = slow_mode;
    place_party(game.state, cell_at(7, 9));
    game.run(draw_overworld);
    return game.screen();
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
        EXPECT_EQ(screen.pixel(124, 124), ground) << "code " << code;
        EXPECT_EQ(screen.pixel(157, 157), ground) << "code " << code;

        // The eight cells around it are water still.
        const auto outside = [&](Color color) {
            return screen.count(color, 80, 80, 199, 199) - screen.count(color, 120, 120, 159, 159);
        };
        EXPECT_EQ(outside(blue) + outside(cyan), 8 * 40 * 40) << "code " << code;
    }
}

TEST(OverworldView, TheSpeedAnswerChoosesOutlinesOrNoTerrain) {
    const Screen outlines = draw_island(5, slow_computer);
    EXPECT_EQ(outlines.pixel(120, 130), red);
    EXPECT_EQ(outlines.count(black, 121, 121, 159, 159), 39 * 39);

    const Screen bare = draw_island(5, 2);
    EXPECT_EQ(bare.count(red, 330, 250, 350, 270), 21 * 21);
    EXPECT_EQ(bare.count(black) + bare.count(red) + bare.count(yellow), 640 * 480);
}

TEST(OverworldView, LeavesWhatLiesBeyondTheMap) {
    Game game;
    game.console.print_string("old text");
    game.run(draw_overworld);
    EXPECT_EQ(game.screen().row(1), "old text");
    EXPECT_EQ(game.state.tile_x, 1480);
    EXPECT_EQ(game.state.tile_y, 1320);
}

TEST(WorldMapView, ShowsEachCellAsItIsNowUntilAKey) {
    Game game;
    game.state.world_map.set(Cell::strait_4, TerrainCode::bridge);
    game.state.world_map[Cell::strait_2] = 0;
    game.run(show_world_map);

    const auto square = [&](Cell cell) {
        return game.screen().pixel(12 * column_of(cell) + 94, 12 * row_of(cell) + 14);
    };
    EXPECT_EQ(square(Cell::castle_velkora), red);
    EXPECT_EQ(square(Cell::strait_4), dark_grey);
    EXPECT_EQ(square(Cell::strait_2), black);
    EXPECT_EQ(game.screen().count(black), 640 * 480 - 433 * 385 + 11 * 11);

    game.type(shift);
    EXPECT_EQ(game.screen(), Screen());
    EXPECT_EQ(game.state.tile_x, 520);
    EXPECT_EQ(game.state.tile_y, 392);
}

}  // namespace
}  // namespace velkora
