import QtQuick.Shapes

// One line of the practice pages' small drawn icons (the done check, the retry
// arrows): round ends and joins, no fill. Colour, width and path are the
// icon's.
ShapePath {
    strokeWidth: 2
    fillColor: "transparent"
    capStyle: ShapePath.RoundCap
    joinStyle: ShapePath.RoundJoin
}
