// The cells of the world map, numbered row by row from 1, with names for those the story uses.
#pragma once

namespace velkora {

inline constexpr int map_columns = 36;
inline constexpr int map_rows = 32;
inline constexpr int map_cells = map_columns * map_rows;

enum class Cell {
    // Velkora
    castle_velkora = 151,
    town_of_velkora = 258,
    guywen_gate = 367,
    fort_guywen = 333,
    creature_shore = 74,

    // Dot
    dot_gate = 474,
    wei_guan_camp = 583,
    castle_wei_guan = 514,
    town_of_dot = 658,
    castle_dot = 726,
    raiders_field = 728,

    // Quen
    quen_gate = 765,
    town_of_quen = 872,
    poiseu_camp = 1018,
    fort_quen = 985,
    quen_outer_gateway = 842,
    quen_inner_gateway = 770,
    castle_quen = 807,
    quen_bridgehead = 808,
    ambush_bridge = 809,

    // Quenton
    quenton_gate = 815,
    town_of_quenton = 892,
    fort_quenton = 861,
    quenton_outer_gateway = 788,
    quenton_inner_gateway = 679,
    castle_quenton = 573,
    forest_shortcut = 676,

    // Zen
    zen_gate = 637,
    fort_zen = 528,
    zen_pass = 383,
    town_of_zenward = 485,
    zen_gateway = 451,
    below_castle_zen = 379,
    castle_zen = 343,

    // Sondai's island
    sondai_gate = 163,
    fijiji_camp = 241,
    town_of_dimo = 175,
    rebel_camp = 251,
    fort_bolu = 105,
    sandor_camp = 97,
    mandor_camp = 55,
    beside_castle_sondai = 160,
    castle_sondai = 159,

    // The strait between Castle Sondai and Velkora, from east to west
    strait_1 = 158,
    strait_2 = 157,
    strait_3 = 156,
    strait_4 = 155,
};

// Rows and columns count from 1.
constexpr Cell cell_at(int row, int column) {
    return static_cast<Cell>((row - 1) * map_columns + column);
}

constexpr int row_of(Cell cell) {
    return (static_cast<int>(cell) - 1) / map_columns + 1;
}

constexpr int column_of(Cell cell) {
    return (static_cast<int>(cell) - 1) % map_columns + 1;
}

}  // namespace velkora
