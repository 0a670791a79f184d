.pragma library

// Pictures of the bird game as SVG data URLs. Each bird's box (balloon, knot,
// string, bird figure) is one picture per balloon colour and size class, so
// every bird on screen shares one of at most 18 cached textures and a frame
// moves images instead of re-tessellating shapes. SVG also gives smooth edges
// on every Qt Quick backend without multisampling.

// Per size class (below 1280 px, to 1535 px, from 1536 px).
var sizes = [
    { boxW: 78, boxH: 152, balloonW: 66, balloonH: 84, knotTop: 81, stringTop: 88, stringLen: 38,
      figW: 78, figH: 56, charOne: 44, charTwo: 32, pillW: 28, pillTop: 12, dotTop: 24, charTop: 16 },
    { boxW: 88, boxH: 170, balloonW: 74, balloonH: 94, knotTop: 90, stringTop: 98, stringLen: 44,
      figW: 88, figH: 62, charOne: 50, charTwo: 38, pillW: 32, pillTop: 16, dotTop: 28, charTop: 20 },
    { boxW: 96, boxH: 186, balloonW: 82, balloonH: 102, knotTop: 90, stringTop: 105, stringLen: 50,
      figW: 96, figH: 68, charOne: 56, charTwo: 42, pillW: 32, pillTop: 16, dotTop: 28, charTop: 20 }
];

function n(v) {
    return Math.round(v * 100) / 100;
}

// A box with circular corners of radius a at the top and b at the bottom.
function roundedBox(x, y, w, h, a, b) {
    return "M" + n(x + a) + " " + n(y) + "H" + n(x + w - a)
         + "A" + n(a) + " " + n(a) + " 0 0 1 " + n(x + w) + " " + n(y + a)
         + "V" + n(y + h - b)
         + "A" + n(b) + " " + n(b) + " 0 0 1 " + n(x + w - b) + " " + n(y + h)
         + "H" + n(x + b)
         + "A" + n(b) + " " + n(b) + " 0 0 1 " + n(x) + " " + n(y + h - b)
         + "V" + n(y + a)
         + "A" + n(a) + " " + n(a) + " 0 0 1 " + n(x + a) + " " + n(y) + "Z";
}

// The bird figure in its 120 × 80 drawing, facing left.
var figure =
      '<ellipse cx="56" cy="48" rx="42" ry="27" fill="#F8FAFC" stroke="#1F2937" stroke-width="4"/>'
    + '<circle cx="32" cy="43" r="15" fill="#F8FAFC" stroke="#1F2937" stroke-width="4"/>'
    + '<circle cx="34" cy="42" r="6" fill="#111827"/>'
    + '<circle cx="34" cy="42" r="2.5" fill="#F8FAFC"/>'
    + '<path d="M12 47L24 40L24 53Z" fill="#FACC15" stroke="#1F2937" stroke-width="3" stroke-linejoin="round"/>'
    // Wing: filled whole, outlined only along its two curved edges.
    + '<path d="M74 39C82 27 98 24 106 31C110 34 110 38 106 40C96 45 84 49 74 49Z" fill="#F8FAFC"/>'
    + '<path d="M74 39C82 27 98 24 106 31C110 34 110 38 106 40C96 45 84 49 74 49" fill="none"'
    + ' stroke="#1F2937" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
    + '<path d="M44 20Q52 10 60 20L56 28L47 28Z" fill="#EF4444" stroke="#1F2937" stroke-width="3"'
    + ' stroke-linejoin="round"/>';

function svgUrl(body, w, h) {
    var svg = '<svg xmlns="http://www.w3.org/2000/svg" width="' + w + '" height="' + h
            + '" viewBox="0 0 ' + w + ' ' + h + '">' + body + '</svg>';
    return "data:image/svg+xml;utf8," + encodeURIComponent(svg);
}

var birdCache = ({});

// The picture of one bird's box, without its character.
function birdBox(sizeClass, top, bottom, outline) {
    var key = sizeClass + "|" + top + "|" + bottom + "|" + outline;
    if (birdCache[key] !== undefined)
        return birdCache[key];
    var m = sizes[sizeClass];
    var W = m.boxW, H = m.boxH;
    var bx = (W - m.balloonW) / 2;
    // Corner radii 40 px (top) and 34 px (bottom), shrunk together where the
    // balloon is narrower than the two top radii, as a box with rounded
    // corners does: an upright oval.
    var f = Math.min(1, m.balloonW / 80, m.balloonH / 74);
    var a = 40 * f, b = 34 * f;
    var s = 1.5; // the 3 px outline lies inside the balloon's box
    var outlinePath = roundedBox(bx + s, s, m.balloonW - 2 * s, m.balloonH - 2 * s, a - s, b - s);
    var shadowPath = roundedBox(bx, 0, m.balloonW, m.balloonH, a, b);
    var body = '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
        + '<stop offset="0" stop-color="' + top + '"/><stop offset="1" stop-color="' + bottom + '"/>'
        + '</linearGradient></defs>'
        // Soft drop shadow: the outline shape, lower and fainter each time.
        + '<g fill="#0F172A">'
        + '<path d="' + shadowPath + '" transform="translate(0 6)" fill-opacity="0.04"/>'
        + '<path d="' + shadowPath + '" transform="translate(0 4)" fill-opacity="0.05"/>'
        + '<path d="' + shadowPath + '" transform="translate(0 2)" fill-opacity="0.07"/>'
        + '</g>'
        + '<path d="' + outlinePath + '" fill="url(#g)" stroke="' + outline + '" stroke-width="3"/>'
        + '<rect x="' + n((W - m.pillW) / 2) + '" y="' + m.pillTop + '" width="' + m.pillW
        + '" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.35"/>'
        + '<circle cx="' + n(W / 2) + '" cy="' + (m.dotTop + 4) + '" r="4" fill="#FFFFFF" fill-opacity="0.4"/>'
        // Knot: 6 px wide at the top, 12 px at the bottom, 7 px high.
        + '<path d="M' + n(W / 2 - 3) + ' ' + (m.knotTop + 1) + 'H' + n(W / 2 + 3) + 'L' + n(W / 2 + 6) + ' '
        + (m.knotTop + 8) + 'H' + n(W / 2 - 6) + 'Z" fill="#64748B" fill-opacity="0.5"/>'
        + '<rect x="' + n(W / 2 - 1) + '" y="' + m.stringTop + '" width="2" height="' + m.stringLen
        + '" fill="#94A3B8" fill-opacity="0.8"/>'
        + '<g transform="translate(0 ' + n(H - m.figH + (m.figH - 80 * m.figW / 120) / 2) + ') scale('
        + n(m.figW / 120 * 1000) / 1000 + ')">' + figure + '</g>';
    var url = svgUrl(body, W, H);
    birdCache[key] = url;
    return url;
}

var cloudCache = ({});

// A soft white ellipse: the 1 px blur as a half-strength rim around it.
function cloud(w, h, opacity) {
    var key = w + "|" + h + "|" + opacity;
    if (cloudCache[key] !== undefined)
        return cloudCache[key];
    var body = '<ellipse cx="' + (w / 2) + '" cy="' + (h / 2) + '" rx="' + (w / 2) + '" ry="' + (h / 2)
        + '" fill="#FFFFFF" fill-opacity="' + n(opacity / 2) + '"/>'
        + '<ellipse cx="' + (w / 2) + '" cy="' + (h / 2) + '" rx="' + (w / 2 - 1) + '" ry="' + (h / 2 - 1)
        + '" fill="#FFFFFF" fill-opacity="' + n(opacity / 2) + '"/>';
    var url = svgUrl(body, w, h);
    cloudCache[key] = url;
    return url;
}

// A card filled with a gradient towards its bottom-right corner, outlined
// inside its box.
function gradientCard(w, h, radius, from, to, border, borderWidth) {
    w = Math.max(1, Math.round(w));
    h = Math.max(1, Math.round(h));
    var s = borderWidth / 2;
    var body = '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">'
        + '<stop offset="0" stop-color="' + from + '"/><stop offset="1" stop-color="' + to + '"/>'
        + '</linearGradient></defs>'
        + '<rect x="' + s + '" y="' + s + '" width="' + (w - borderWidth) + '" height="' + (h - borderWidth)
        + '" rx="' + (radius - s) + '" fill="url(#g)" stroke="' + border + '" stroke-width="' + borderWidth + '"/>';
    return svgUrl(body, w, h);
}
