/*
 * Turns the JSON text of the battle scene into a filled BattleLayout, checking each value as it is
 * taken. Node pairs one JSON object with its file name and dotted path, and its typed getters
 * either return a checked value or throw through Fail. The free Read functions each fill one part
 * of the layout and add rules that span several values, such as list lengths. Read walks the
 * sections from the root and stops at the first problem, so a caller gets a complete layout or an
 * exception. The builder indexes lists and divides by counts relying on these checks.
 */
#include "battle/BattleLayoutReader.h"

#include "game/ContentError.h"
#include "game/ContentJson.h"

#include <algorithm>
#include <cmath>

namespace {

using nlohmann::json;

// A record of the file being read; every problem names it and the field.
class Node {
public:
    // Being an object is checked here, once, so that the getters can look fields up by name
    // without asking again. The check runs in the body because Fail needs file_ and record_
    // already filled.
    Node(const json& value, std::string file, std::string record)
        : value_(value), file_(std::move(file)), record_(std::move(record)) {
        if (!value_.is_object()) Fail("", "must be an object");
    }

    // Never returns, which lets the getters use a value straight after their check without an else
    // branch.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw ContentError(file_, record_, field, problem);
    }

    const json& At(const char* field) const {
        if (!value_.contains(field)) Fail(field, "is missing");
        return value_.at(field);
    }
    // The child's record is the full path from the root, so a problem in the shield effect of the
    // turret is reported under "turret.shieldFx".
    Node Child(const char* field) const { return Node(At(field), file_, Path(field)); }
    // Makes one Node per list element, each with its index in the record: the second turret sprite
    // becomes "turret.sprites[1]". An element that is not an object throws while the list is being
    // built. An empty list passes; callers that need entries check for themselves.
    std::vector<Node> Items(const char* field) const {
        const json& list = At(field);
        if (!list.is_array()) Fail(field, "must be a list");
        std::vector<Node> items;
        for (size_t i = 0; i < list.size(); ++i)
            items.emplace_back(list[i], file_, Path(field) + "[" + std::to_string(i) + "]");
        return items;
    }

    float Number(const char* field) const {
        const json& v = At(field);
        if (!v.is_number() || !std::isfinite(v.get<double>())) Fail(field, "must be a finite number");
        return v.get<float>();
    }
    // The test runs on the narrowed float, so a value too small for single precision, such as
    // 1e-60, has become 0 and is refused too.
    float Positive(const char* field) const {
        const float n = Number(field);
        if (!(n > 0)) Fail(field, "must be above 0");
        return n;
    }
    float NotNegative(const char* field) const {
        const float n = Number(field);
        if (n < 0) Fail(field, "must not be negative");
        return n;
    }
    // The JSON type decides, not the value: 3 passes, while 3.0 is parsed as a floating-point
    // number and is refused.
    int Integer(const char* field) const {
        const json& v = At(field);
        if (!v.is_number_integer()) Fail(field, "must be a whole number");
        return v.get<int>();
    }
    // The range matches a 32-bit mask: BattleScene shifts 1u by the enemy layer, and a shift by 32
    // or more would be undefined.
    int Layer(const char* field) const {
        const int layer = Integer(field);
        if (layer < 0 || layer > 31) Fail(field, "must be a layer from 0 to 31");
        return layer;
    }
    // The lower bound of 1 also protects BuildGenerator, which divides the full circle by the
    // number of spawn points.
    int Count(const char* field) const {
        const int n = Integer(field);
        if (n < 1) Fail(field, "must be at least 1");
        return n;
    }
    std::string Text(const char* field) const {
        const json& v = At(field);
        if (!v.is_string() || v.get<std::string>().empty()) Fail(field, "must be a name");
        return v.get<std::string>();
    }
    // Takes only JSON true or false; 0 and 1 are numbers and are refused.
    bool Flag(const char* field) const {
        const json& v = At(field);
        if (!v.is_boolean()) Fail(field, "must be true or false");
        return v.get<bool>();
    }
    lt::Vec3 Point(const char* field) const { return ToPoint(At(field), field); }
    lt::Color Colour(const char* field) const { return ToColour(At(field), field); }
    // Unlike Items, a bad element is reported under the list's own field, without its index.
    std::vector<lt::Vec3> Points(const char* field) const {
        const json& list = At(field);
        if (!list.is_array()) Fail(field, "must be a list of points");
        std::vector<lt::Vec3> points;
        for (const json& p : list)
            points.push_back(ToPoint(p, field));
        return points;
    }
    std::vector<lt::Color> Colours(const char* field) const {
        const json& list = At(field);
        if (!list.is_array()) Fail(field, "must be a list of colours");
        std::vector<lt::Color> colours;
        for (const json& c : list)
            colours.push_back(ToColour(c, field));
        return colours;
    }
    // Keeps the order of the file, which carries meaning: pickup pictures and maps are picked by
    // their index.
    std::vector<std::string> Names(const char* field) const {
        const json& list = At(field);
        if (!list.is_array()) Fail(field, "must be a list of names");
        std::vector<std::string> names;
        for (const json& n : list) {
            if (!n.is_string() || n.get<std::string>().empty()) Fail(field, "must hold names only");
            names.push_back(n.get<std::string>());
        }
        return names;
    }

private:
    // The root has an empty record, so its fields are named plainly, "turret" and not ".turret".
    std::string Path(const char* field) const { return record_.empty() ? field : record_ + "." + field; }
    // Shared by points and colours. Both bounds are inclusive, and the length is checked before
    // any element is read, so callers may index up to the minimum without a further check.
    std::vector<float> Numbers(const json& v, const char* field, size_t minimum, size_t maximum) const {
        if (!v.is_array() || v.size() < minimum || v.size() > maximum)
            Fail(field, "must be a list of " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                            " numbers");
        std::vector<float> numbers;
        for (const json& n : v) {
            if (!n.is_number() || !std::isfinite(n.get<double>())) Fail(field, "must hold finite numbers");
            numbers.push_back(n.get<float>());
        }
        return numbers;
    }
    // The z value may be left out: [3, 4] becomes (3, 4, 0).
    lt::Vec3 ToPoint(const json& v, const char* field) const {
        const auto n = Numbers(v, field, 2, 3);
        return {n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
    }
    // Alpha has to be given, and channels are shares of 1, not of 255: an opaque orange is [1,
    // 0.5, 0, 1].
    lt::Color ToColour(const json& v, const char* field) const {
        const auto n = Numbers(v, field, 4, 4);
        for (float c : n)
            if (c < 0 || c > 1) Fail(field, "colour channels must lie from 0 to 1");
        return {n[0], n[1], n[2], n[3]};
    }

    // A reference into the parsed document, not a copy, so the JSON tree must outlive every Node
    // made from it.
    const json& value_;
    std::string file_;
    std::string record_;
};

// The braces fill the struct by position, here and in the readers below, so the order must follow
// the member order in BattleLayout.h. They are evaluated left to right, so the first bad field in
// that order is the one reported. A width or height of 0 is allowed.
BattleLayout::SpritePart ReadSprite(const Node& n) {
    return {n.Text("sprite"), n.Point("offset"), n.NotNegative("width"), n.NotNegative("height"),
            n.Integer("order")};
}

BattleLayout::Effect ReadEffect(const Node& n) {
    return {n.Text("sprite"),   n.Count("count"),  n.Positive("lifetime"),    n.NotNegative("speed"),
            n.Positive("size"), n.Colour("color"), n.NotNegative("duration"), n.Flag("loop")};
}

BattleLayout::PlacedEffect ReadPlacedEffect(const Node& n) {
    return {ReadEffect(n), n.Point("position"), n.Integer("order")};
}

BattleLayout::Projectile ReadProjectile(const Node& n) {
    return {n.Text("sprite"), n.Positive("colliderRadius"), n.Integer("order")};
}

// The colours are picked by index, so a list of any other length is refused here and not
// discovered when a text is shown.
BattleLayout::FloatingTextStyle ReadTextStyle(const Node& n) {
    BattleLayout::FloatingTextStyle style{n.Colours("colors"), n.Positive("fontSize"), n.Integer("order")};
    if (style.colors.size() != 3) n.Fail("colors", "must hold 3 colours: gold, coin, critical hit");
    return style;
}

// All six members are int, so two swapped entries would still compile and silently exchange the
// layers of two kinds of object.
void ReadLayers(const Node& n, BattleLayout::Layers& layers) {
    layers = {n.Layer("enemy"),           n.Layer("tower"),    n.Layer("turretProjectile"),
              n.Layer("enemyProjectile"), n.Layer("fireball"), n.Layer("outMap")};
}

void ReadTurret(const Node& n, BattleLayout::Turret& turret) {
    turret.position = n.Point("position");
    for (const Node& part : n.Items("sprites"))
        turret.sprites.push_back(ReadSprite(part));
    turret.aimingSprite = n.Text("aimingSprite");
    // BuildTurret finds the barrel by comparing sprite names; without a match its barrel pointer
    // would stay null. An empty sprite list fails here as well, since none_of holds for an empty
    // range.
    if (std::none_of(turret.sprites.begin(), turret.sprites.end(), [&](const BattleLayout::SpritePart& part) {
            return part.sprite == turret.aimingSprite;
        }))
        n.Fail("aimingSprite", "must name one of the turret's sprites");
    turret.colliderRadius = n.Positive("colliderRadius");
    turret.center = n.Point("center");
    turret.firePoint = n.Point("firePoint");
    turret.rangeMarker = ReadSprite(n.Child("rangeMarker"));
    // ReadSprite lets a width of 0 through, but the marker's width is a diameter and has to be
    // real. The child is opened again so that the message names "turret.rangeMarker".
    if (!(turret.rangeMarker.width > 0)) n.Child("rangeMarker").Fail("width", "must be above 0");
    turret.shieldFx = ReadEffect(n.Child("shieldFx"));
    turret.dustFx = ReadEffect(n.Child("dustFx"));
}

void ReadEnemies(const Node& n, BattleLayout::Enemies& enemies) {
    enemies = {n.Point("firePos"), n.Integer("order"), n.Positive("enemyAttackRange")};
}

void ReadSpawnRing(const Node& n, BattleLayout::SpawnRing& ring) {
    ring = {n.Positive("radius"), n.Count("count"), n.Number("startAngle")};
}

// Takes the root and not a child node because outMap is a list, and Child accepts objects only.
void ReadOutMap(const Node& root, std::vector<BattleLayout::Box>& boxes) {
    for (const Node& box : root.Items("outMap")) {
        boxes.push_back({box.Point("center"), box.Point("size")});
        // Only x and y must be positive; z may be left out and is then 0.
        if (!(boxes.back().size.x > 0 && boxes.back().size.y > 0))
            box.Fail("size", "must be above 0 both ways");
    }
    if (boxes.empty()) root.Fail("outMap", "must hold the colliders around the field");
}

void ReadFireballs(const Node& n, BattleLayout::Fireballs& fireballs) {
    fireballs.sprite = n.Text("sprite");
    fireballs.colliderRadius = n.Positive("colliderRadius");
    // May be negative or 0, so the sign is left to the scene's author. The list below may be
    // empty.
    fireballs.degreesPerSecond = n.Number("degreesPerSecond");
    fireballs.order = n.Integer("order");
    for (const Node& f : n.Items("list"))
        fireballs.list.push_back({f.Positive("radius"), f.Number("angle")});
}

void ReadPickup(const Node& n, BattleLayout::Pickup& pickup) {
    pickup = {n.Names("sprites"), n.Positive("size"), n.Integer("order")};
    if (pickup.sprites.size() != 2) n.Fail("sprites", "must hold 2 pictures: coin, gold");
}

void ReadCoinBurst(const Node& n, BattleLayout::CoinBurst& burst) {
    burst = {n.Text("sprite"), n.Positive("size"), n.Count("coins"), n.Points("waypoints"),
             n.Integer("order")};
    // BuildCoinBurst starts the coins at the first point and marks the last as their target, so
    // the two must be different entries.
    if (burst.waypoints.size() < 2) n.Fail("waypoints", "must hold at least 2 points");
}

void ReadMaps(const Node& n, BattleLayout::Maps& maps) {
    maps = {n.Names("sprites"), n.Positive("width"), n.Positive("height"), n.Integer("order")};
    if (maps.sprites.empty()) n.Fail("sprites", "must hold one picture per world");
}

} // namespace

BattleLayout BattleLayoutReader::ReadFile(const std::filesystem::path& file) {
    // Problems are reported with the bare file name, without its directory.
    const std::string name = file.filename().string();
    return Read(ReadContentJson(file, name), name);
}

// The layout holds its own copies of all values, so the JSON may be dropped once this returns.
BattleLayout BattleLayoutReader::Read(const json& root, const std::string& fileName) {
    const Node n(root, fileName, "");
    BattleLayout layout;
    ReadLayers(n.Child("layers"), layout.layers);
    layout.camera.position = n.Child("camera").Point("position");
    ReadTurret(n.Child("turret"), layout.turret);
    layout.turretProjectile = ReadProjectile(n.Child("turretProjectile"));
    layout.enemyProjectile = ReadProjectile(n.Child("enemyProjectile"));
    ReadEnemies(n.Child("enemies"), layout.enemies);
    layout.hitFx = ReadEffect(n.Child("hitFx"));
    layout.deathFx = ReadEffect(n.Child("deathFx"));
    const Node feedback = n.Child("feedbackFx");
    layout.feedbackFx = {ReadPlacedEffect(feedback.Child("upgradeTurretFx")),
                         ReadPlacedEffect(feedback.Child("clickFx")),
                         ReadPlacedEffect(feedback.Child("gemsFx"))};
    ReadSpawnRing(n.Child("spawnRing"), layout.spawnRing);
    ReadOutMap(n, layout.outMap);
    ReadFireballs(n.Child("fireballs"), layout.fireballs);
    ReadPickup(n.Child("pickup"), layout.pickup);
    layout.giftText = ReadTextStyle(n.Child("giftText"));
    layout.effectText = ReadTextStyle(n.Child("effectText"));
    ReadCoinBurst(n.Child("coinBurst"), layout.coinBurst);
    ReadMaps(n.Child("maps"), layout.maps);
    return layout;
}
