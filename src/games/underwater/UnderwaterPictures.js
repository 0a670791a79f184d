.pragma library

// Pictures of the underwater game as SVG data URLs. Each animal figure is one
// picture per variant, colour set and size, so every animal on screen shares
// one of at most 30 cached textures and a frame moves images instead of
// re-tessellating shapes. SVG also gives smooth edges on every Qt Quick
// backend without multisampling.

function svgUrl(body, w, h, viewW, viewH) {
    var svg = '<svg xmlns="http://www.w3.org/2000/svg" width="' + w + '" height="' + h
            + '" viewBox="0 0 ' + viewW + ' ' + viewH + '">' + body + '</svg>';
    return "data:image/svg+xml;utf8," + encodeURIComponent(svg);
}

function paint(fill, outline) {
    return ' fill="' + fill + '" stroke="' + outline + '" stroke-width="4"';
}

// The three figures in their 180 × 96 drawing, facing left.
function figureBody(variant, fill, outline, accent) {
    if (variant === "turtle") {
        return '<ellipse cx="88" cy="52" rx="52" ry="30"' + paint(fill, outline) + '/>'
             + '<circle cx="40" cy="52" r="16"' + paint(fill, outline) + '/>'
             + '<circle cx="38" cy="50" r="5" fill="#111827"/>'
             + '<ellipse cx="98" cy="52" rx="20" ry="12" fill="' + accent + '"/>'
             + '<ellipse cx="116" cy="72" rx="10" ry="7" fill="' + fill + '"/>'
             + '<ellipse cx="74" cy="76" rx="10" ry="7" fill="' + fill + '"/>';
    }
    if (variant === "jelly") {
        var tentacles = [[56, 86], [72, 90], [90, 88], [108, 92], [124, 86]];
        var lines = "";
        for (var i = 0; i < tentacles.length; ++i) {
            lines += '<line x1="' + tentacles[i][0] + '" y1="66" x2="' + tentacles[i][0] + '" y2="'
                   + tentacles[i][1] + '" stroke="' + outline + '" stroke-width="4" stroke-linecap="round"/>';
        }
        return '<path d="M40 66C40 36 60 20 90 20C120 20 140 36 140 66Z"' + paint(fill, outline)
             + ' stroke-linejoin="round"/>'
             + lines
             + '<circle cx="76" cy="48" r="5" fill="#111827"/>'
             + '<circle cx="104" cy="48" r="5" fill="#111827"/>';
    }
    return '<ellipse cx="86" cy="50" rx="58" ry="31"' + paint(fill, outline) + '/>'
         + '<path d="M137 50L172 28L172 72Z"' + paint(fill, outline) + ' stroke-linejoin="round"/>'
         + '<circle cx="42" cy="48" r="9" fill="#FFFFFF"/>'
         + '<circle cx="42" cy="48" r="4" fill="#111827"/>'
         + '<ellipse cx="76" cy="38" rx="20" ry="9" fill="' + accent + '"/>';
}

var figureCache = ({});

// One animal figure at w × h px: the 180 × 96 drawing scaled uniformly to fit
// and centred (the SVG viewBox does exactly that).
function figure(variant, fill, outline, accent, w, h) {
    var key = variant + "|" + fill + "|" + outline + "|" + accent + "|" + w + "|" + h;
    if (figureCache[key] !== undefined)
        return figureCache[key];
    var url = svgUrl(figureBody(variant, fill, outline, accent), w, h, 180, 96);
    figureCache[key] = url;
    return url;
}

var glowCache = ({});

// A soft white ellipse: the 1 px blur as a half-strength rim around it.
function glow(w, h, opacity) {
    var key = w + "|" + h + "|" + opacity;
    if (glowCache[key] !== undefined)
        return glowCache[key];
    var body = '<ellipse cx="' + (w / 2) + '" cy="' + (h / 2) + '" rx="' + (w / 2) + '" ry="' + (h / 2)
        + '" fill="#FFFFFF" fill-opacity="' + (opacity / 2) + '"/>'
        + '<ellipse cx="' + (w / 2) + '" cy="' + (h / 2) + '" rx="' + (w / 2 - 1) + '" ry="' + (h / 2 - 1)
        + '" fill="#FFFFFF" fill-opacity="' + (opacity / 2) + '"/>';
    var url = svgUrl(body, w, h, w, h);
    glowCache[key] = url;
    return url;
}

// The menu card: a gradient towards its bottom-right corner through three
// colours, outlined inside its box.
function gradientCard(w, h, radius, stops, border, borderWidth) {
    w = Math.max(1, Math.round(w));
    h = Math.max(1, Math.round(h));
    var s = borderWidth / 2;
    var body = '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">';
    for (var i = 0; i < stops.length; ++i)
        body += '<stop offset="' + (i / (stops.length - 1)) + '" stop-color="' + stops[i] + '"/>';
    body += '</linearGradient></defs>'
        + '<rect x="' + s + '" y="' + s + '" width="' + (w - borderWidth) + '" height="' + (h - borderWidth)
        + '" rx="' + (radius - s) + '" fill="url(#g)" stroke="' + border + '" stroke-width="' + borderWidth + '"/>';
    return svgUrl(body, w, h, w, h);
}
