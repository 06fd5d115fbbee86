#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One IFS: up to 100 affine maps x' = a x + b y + e, y' = c x + d y + f with probability p, and for a
// chaos-game definition the moves that derive each map. Row 100 of every table is a scratch row that
// no document uses as a map.
struct IfsRecord {
    static constexpr int Rows = 101;
    static constexpr int MaxMaps = 100;
    static constexpr int MaxComments = 20;
    static constexpr int CommentWidth = 100;
    // A row of the tables (a selected map, or the scratch row); -1 is "no map".
    static constexpr bool validRow(int i) { return i >= 0 && i < Rows; }

    using Column = std::array<float, Rows>;
    using MoveColumn = std::array<QString, Rows>;

    QString Name;
    std::int16_t MapCount = 0;
    Column A{}, B{}, C{}, D{}, E{}, F{}, P{};
    MoveColumn Move1, Move2, Move3, Move4;
    Column Ratio{}, Angle{}, CGProb{}, FixedX{}, FixedY{};
    // Lines 1 to 20 (index 0 unused), each padded with blanks to 100 characters.
    std::array<QString, MaxComments + 1> Comments = blankComments();
    std::int16_t CommentCount = 0;
    bool IsChaosGame = false;

    // The seven coefficient columns as one table: 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 p.
    float& coef(int row, int column) { return coefColumn(column)[row]; }
    float coef(int row, int column) const { return const_cast<IfsRecord*>(this)->coefColumn(column)[row]; }
    Column& coefColumn(int column) {
        switch (column) {
        case 1: return A;
        case 2: return B;
        case 3: return C;
        case 4: return D;
        case 5: return E;
        case 6: return F;
        default: return P;
        }
    }
    // The four move letters as one table, moves 1 to 4.
    QString& move(int row, int number) { return moveColumn(number)[row]; }
    const QString& move(int row, int number) const { return const_cast<IfsRecord*>(this)->moveColumn(number)[row]; }
    MoveColumn& moveColumn(int number) {
        switch (number) {
        case 1: return Move1;
        case 2: return Move2;
        case 3: return Move3;
        default: return Move4;
        }
    }
    // The chaos-game numbers as one table with columns 5 Ratio, 6 Angle, 7 CGProb, 8 FixedX, 9 FixedY.
    float& cg(int row, int column) { return cgColumn(column)[row]; }
    float cg(int row, int column) const { return const_cast<IfsRecord*>(this)->cgColumn(column)[row]; }
    Column& cgColumn(int column) {
        switch (column) {
        case 5: return Ratio;
        case 6: return Angle;
        case 7: return CGProb;
        case 8: return FixedX;
        default: return FixedY;
        }
    }

    // Stores a comment line padded or cut to the fixed width.
    void setComment(int line, const QString& text) { Comments[line] = padComment(text); }
    static QString padComment(const QString& text) { return text.left(CommentWidth).leftJustified(CommentWidth, ' '); }
    static std::array<QString, MaxComments + 1> blankComments() {
        std::array<QString, MaxComments + 1> lines;
        for (int i = 1; i <= MaxComments; ++i)
            lines[i] = QString(CommentWidth, ' ');
        return lines;
    }
};
