/*
 * Reads kite, string and tail skins from three JSON files and makes the textures, materials and
 * icons they need. One generic parser walks a file's record list: a RecordReader reads the shared
 * fields, then a callback for the kind reads the rest and builds the pictures. Failures stay
 * local: a damaged record is logged and dropped, an unreadable file leaves its list empty, and the
 * rest still loads. Load compares ids across the kinds at the end, and Shared keeps one catalogue
 * per directory while the program runs.
 */
#include "game/Skin/SkinCatalogue.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "game/Skin/SkinArt.h"

namespace game {

using nlohmann::json;

namespace {

// Reads the fields of one record; the first problem marks it damaged.
class RecordReader {
public:
    // The JSON node and the source name are held by reference, so a reader must not outlive the
    // parsed document. ParseRecords makes a new one for each record. The index in the label counts
    // from 0.
    RecordReader(const json& node, const std::string& source, size_t index)
        : node(node), source(source), label(fmt::format("record {}", index)) {}

    bool ok() const { return good; }
    bool IsObject() {
        // Asked before the fields are read, so that a number or list in place of a record gets a
        // fitting message and not one about a missing key.
        if (!node.is_object()) Fail("is not an object");
        return good;
    }

    void Id(std::string& out) {
        String("skinID", out);
        if (!good) return;
        // The id joins the label before it is checked, so the message about a bad id and those
        // about later fields both show it, as in record 3 ('abc').
        label = fmt::format("{} ('{}')", label, out);
        if (!IsStorableSkinId(out)) Fail("has an id that is empty or holds ','");
    }

    void String(const char* key, std::string& out) {
        // After a first failure the field readers do nothing. Callers can therefore read field
        // after field without checking in between, and a damaged record logs one message.
        if (!good) return;
        const json* v = Field(key);
        // Field has already marked the record as damaged and logged the missing key.
        if (!v) return;
        if (!v->is_string()) return Fail(fmt::format("'{}' must be text", key));
        out = v->get<std::string>();
    }

    void Float(const char* key, float& out, float lo, float hi) {
        if (!good) return;
        const json* v = Field(key);
        if (!v) return;
        if (!v->is_number()) return Fail(fmt::format("'{}' must be a number", key));
        float f = v->get<float>();
        // Written as a negated range so that a NaN, for which both comparisons are false, would be
        // refused too. The output is assigned only after the check, so a bad value never reaches
        // it.
        if (!(f >= lo && f <= hi)) return Fail(fmt::format("'{}' = {} is outside [{}, {}]", key, f, lo, hi));
        out = f;
    }

    void Price(int& out) {
        if (!good) return;
        const json* v = Field("harga");
        if (!v) return;
        // A price written as 10.0 is refused, as it is not stored as an integer. The range is
        // compared as long long because reading straight into an int could wrap: 4294967296 would
        // turn into 0.
        if (!v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > 2147483647LL) {
            return Fail("'harga' must be a whole number from 0");
        }
        out = v->get<int>();
    }

    void Bool(const char* key, bool& out) {
        if (!good) return;
        const json* v = Field(key);
        if (!v) return;
        if (!v->is_boolean()) return Fail(fmt::format("'{}' must be true or false", key));
        out = v->get<bool>();
    }

    // An enum by its value name ("Epic") or its stored number (2).
    template <typename E>
    void Enum(const char* key, E& out, std::optional<E> (*fromName)(std::string_view), int count) {
        if (!good) return;
        const json* v = Field(key);
        if (!v) return;
        if (v->is_string()) {
            if (auto e = fromName(v->get<std::string>())) {
                out = *e;
                return;
            }
            return Fail(fmt::format("'{}' has the unknown value '{}'", key, v->get<std::string>()));
        }
        // The count keeps the cast within the declared values: with 5, the numbers 0 to 4 pass. It
        // has to grow together with the enum, or a new value could be given by name but not by
        // number.
        if (v->is_number_integer() && v->get<int>() >= 0 && v->get<int>() < count) {
            out = static_cast<E>(v->get<int>());
            return;
        }
        Fail(fmt::format("'{}' has an unknown value", key));
    }

    void Colour(const char* key, engine::Vec4& out) {
        if (!good) return;
        const json* v = Field(key);
        if (!v) return;
        ColourValue(*v, key, out);
    }

    void Pattern(KitePattern& out) {
        // The pattern object itself is required, but its members are optional: one that is left
        // out keeps the value already in the output, which for a fresh KitePattern is its default.
        if (!good) return;
        const json* v = Field("pattern");
        if (!v) return;
        if (!v->is_object()) return Fail("'pattern' must be an object");
        if (v->contains("style")) {
            const json& s = (*v)["style"];
            if (!s.is_string() || !IsKnownPatternStyle(s.get<std::string>())) {
                return Fail(fmt::format("'pattern.style' {} is not a known style", s.dump()));
            }
            out.style = s.get<std::string>();
        }
        if (v->contains("colours")) {
            const json& list = (*v)["colours"];
            // An empty list is refused because the painter picks colours by a remainder over the
            // list's size.
            if (!list.is_array() || list.empty() || list.size() > 8) {
                return Fail("'pattern.colours' must list 1 to 8 colours");
            }
            // Replaces the default white, which would otherwise stay as the first colour. If a
            // later entry is bad the list is left half filled, which does no harm because the
            // record is already marked as damaged.
            out.colours.clear();
            for (const json& c : list) {
                engine::Vec4 colour(1.0f);
                if (!ColourValue(c, "pattern.colours", colour)) return;
                out.colours.push_back(colour);
            }
        }
        if (v->contains("border") && !ColourValue((*v)["border"], "pattern.border", out.border)) return;
        if (v->contains("count")) {
            const json& n = (*v)["count"];
            if (!n.is_number_integer() || n.get<int>() < 1 || n.get<int>() > 32) {
                return Fail("'pattern.count' must be a whole number from 1 to 32");
            }
            out.count = n.get<int>();
        }
    }

    // For keys that may be absent: unlike Field, it returns null without marking the record as
    // damaged.
    const json* Optional(const char* key) const { return node.contains(key) ? &node[key] : nullptr; }
    const std::string& Label() const { return label; }
    void Fail(const std::string& why) {
        // Keeps the first problem only. Nothing sets the flag back to true, so a failed record
        // stays failed.
        if (!good) return;
        good = false;
        engine::Log::Error("{}: {} {}; the record is left out", source, label, why);
    }

private:
    const json* Field(const char* key) {
        if (!node.contains(key)) {
            Fail(fmt::format("has no '{}'", key));
            return nullptr;
        }
        return &node[key];
    }

    bool ColourValue(const json& v, const char* key, engine::Vec4& out) {
        if (v.is_string()) {
            if (auto c = ParseHexColour(v.get<std::string>())) {
                out = *c;
                return true;
            }
        }
        // Reached both for a value that is not text and for text that does not parse, so the two
        // share one message.
        Fail(fmt::format("'{}' must be a colour \"#rrggbb\"", key));
        return false;
    }

    const json& node;
    const std::string& source;
    std::string label;
    bool good = true;
};

// The file's record list, or null (logged) when the file is not usable.
const json* RecordList(const json& root, const std::string& source) {
    // The text is parsed without exceptions, so broken JSON arrives here as a discarded value.
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("{}: not a JSON object; no skins load from it", source);
        return nullptr;
    }
    // The key is tested first because operator[] on a const json object requires it to exist.
    if (!root.contains("skins") || !root["skins"].is_array()) {
        engine::Log::Error("{}: has no 'skins' list; no skins load from it", source);
        return nullptr;
    }
    // Points into root, so it is valid only while the caller keeps the document; ParseRecords
    // holds it until it returns.
    return &root["skins"];
}

void ReadDefaults(const json& root, const std::string& source, std::vector<std::string>* out) {
    // The list of defaults may be absent without any message, and a caller that passes null does
    // not get it.
    if (!out || !root.contains("defaultOwned")) return;
    const json& list = root["defaultOwned"];
    if (!list.is_array()) {
        engine::Log::Error("{}: 'defaultOwned' must be a list of ids", source);
        return;
    }
    for (const json& id : list) {
        // A bad entry is skipped by itself; the others of the list still count.
        if (!id.is_string() || !IsStorableSkinId(id.get<std::string>())) {
            engine::Log::Error("{}: 'defaultOwned' holds {}, which is no usable id; skipped", source,
                               id.dump());
            continue;
        }
        out->push_back(id.get<std::string>());
    }
}

// Parses every record of the file with `read`, keeping the valid ones whose
// id is new in this file.
template <typename Record, typename Read>
std::vector<Record> ParseRecords(const std::string& text, const std::string& source,
                                 std::vector<std::string>* defaultOwned, Read read) {
    std::vector<Record> out;
    // The null means no parser callback and the false means no exceptions, which leaves the error
    // handling to RecordList.
    json root = json::parse(text, nullptr, false);
    const json* list = RecordList(root, source);
    if (!list) return out;
    ReadDefaults(root, source, defaultOwned);
    std::set<std::string> ids;
    for (size_t i = 0; i < list->size(); ++i) {
        RecordReader r((*list)[i], source, i);
        if (!r.IsObject()) continue;
        Record record;
        // The id is read first so that messages about the fields after it can name the record.
        r.Id(record.skinID);
        r.String("namaSkin", record.namaSkin);
        r.Enum("kelangkaan", record.kelangkaan, &RarityFromName, 5);
        r.Price(record.harga);
        r.Enum("tipeMataUang", record.tipeMataUang, &CurrencyTypeFromName, 2);
        // The callback may fail the record too, so the result is checked only after it.
        read(r, record);
        if (!r.ok()) continue;
        // Only records that passed all checks enter the set. A damaged record therefore does not
        // block a later valid one with the same id, and of two valid ones the first is kept.
        if (!ids.insert(record.skinID).second) {
            r.Fail("uses an id an earlier record of this file already has");
            continue;
        }
        out.push_back(std::move(record));
    }
    if (defaultOwned) {
        // Has to wait until the loop has filled the set. A default that names a dropped record is
        // reported as well; in both cases the id stays in the list.
        for (const std::string& id : *defaultOwned) {
            if (!ids.count(id)) engine::Log::Warning("{}: default id '{}' names no record", source, id);
        }
    }
    return out;
}

std::string ReadFile(const std::filesystem::path& file, bool& ok) {
    std::optional<std::string> text = engine::ReadTextFile(file);
    // The flag tells an unreadable file from an empty one, as both give empty text. An empty file
    // goes on to the parser and is reported there.
    ok = text.has_value();
    if (!ok) {
        engine::Log::Error("Skin file '{}' could not be read; none of its skins load", file.string());
        return {};
    }
    return std::move(*text);
}

std::shared_ptr<engine::Material> LineMaterial(const std::string& name, engine::Vec4 colour) {
    auto m = engine::Material::Make(name, colour);
    // Unlit, so the scene's lights do not change the colour given in the record.
    m->shader = engine::MaterialShader::Unlit;
    return m;
}

template <typename Record>
const Record* FindIn(const std::vector<Record>& list, const std::string& id) {
    for (const Record& r : list) {
        // The result points into the list and holds only while that vector is neither changed nor
        // destroyed.
        if (r.skinID == id) return &r;
    }
    return nullptr;
}

}  // namespace

std::vector<LayanganSkin> SkinCatalogue::ParseLayangan(const std::string& text, const std::string& source,
                                                       const std::filesystem::path& contentDir,
                                                       std::vector<std::string>* defaultOwned) {
    return ParseRecords<LayanganSkin>(text, source, defaultOwned, [&](RecordReader& r, LayanganSkin& s) {
        r.Bool("isBig", s.isBig);
        r.Enum("defaultIdleMode", s.defaultIdleMode, &IdleModeFromName, 2);
        r.Float("speed", s.speed, 0.0f, skinrange::kSpeedMax);
        r.Float("health", s.health, 0.0f, skinrange::kHealthMax);
        r.Float("regeneration", s.regeneration, 0.0f, skinrange::kRegenerationMax);
        // The pattern is needed even when a texture file is named, because the icon is painted
        // from it in either case and it also stands in for a picture that cannot be read.
        KitePattern pattern;
        r.Pattern(pattern);
        std::string picture;
        if (const json* t = r.Optional("texture")) {
            if (t->is_string()) {
                picture = t->get<std::string>();
            } else {
                r.Fail("'texture' must be a file name");
            }
        }
        // Stops before any file is loaded or picture painted for a damaged record. The string and
        // tail callbacks do the same.
        if (!r.ok()) return;
        if (!picture.empty()) {
            // The name is relative to the content directory, not to the skins folder that holds
            // the JSON files.
            s.texture = engine::Texture::Load(contentDir / picture);
            if (!s.texture) {
                engine::Log::Warning("{}: {} texture '{}' could not be read; painting its pattern",
                                     source, r.Label(), picture);
            }
        }
        // Covers both cases, no file named and a file that did not load, so a kept kite does not
        // depend on its picture file.
        if (!s.texture) s.texture = PaintKiteTexture("Kite_" + s.skinID, pattern);
        s.icon = PaintKiteIcon("Icon_" + s.skinID, pattern);
    });
}

std::vector<BenangSkin> SkinCatalogue::ParseBenang(const std::string& text, const std::string& source,
                                                   std::vector<std::string>* defaultOwned) {
    return ParseRecords<BenangSkin>(text, source, defaultOwned, [&](RecordReader& r, BenangSkin& s) {
        engine::Vec4 colour(1.0f);
        r.Colour("colour", colour);
        r.Float("sharpness", s.sharpness, 0.0f, skinrange::kSharpnessMax);
        // The length has a lower limit of its own, while the other numbers of these records start
        // from 0.
        r.Float("maxLength", s.maxLength, skinrange::kMaxLengthMin, skinrange::kMaxLengthMax);
        r.Float("durability", s.durability, 0.0f, skinrange::kDurabilityMax);
        if (!r.ok()) return;
        // One colour goes into both the line's material and its icon, so the list shows the string
        // as it is drawn.
        s.material = LineMaterial("Benang_" + s.skinID, colour);
        s.icon = PaintStringIcon("Icon_" + s.skinID, colour);
    });
}

std::vector<EkorSkin> SkinCatalogue::ParseEkor(const std::string& text, const std::string& source,
                                               std::vector<std::string>* defaultOwned) {
    return ParseRecords<EkorSkin>(text, source, defaultOwned, [&](RecordReader& r, EkorSkin& s) {
        engine::Vec4 colour(1.0f);
        r.Colour("colour", colour);
        if (!r.ok()) return;
        s.material = LineMaterial("Ekor_" + s.skinID, colour);
        // Drawn from both sides, unlike the string's material, so the tail does not vanish when
        // seen from behind.
        s.material->doubleSided = true;
        s.icon = PaintTailIcon("Icon_" + s.skinID, colour);
    });
}

SkinCatalogue SkinCatalogue::Load(const std::filesystem::path& contentDir) {
    SkinCatalogue c;
    const std::filesystem::path dir = contentDir / "skins";
    bool ok = false;
    std::string text = ReadFile(dir / "layangan.json", ok);
    if (ok) c.layangan = ParseLayangan(text, (dir / "layangan.json").string(), contentDir, &c.defaultLayanganIDs);
    // ReadFile sets the flag anew on each call, so a failure with one file does not keep the next
    // from loading.
    text = ReadFile(dir / "benang.json", ok);
    if (ok) c.benang = ParseBenang(text, (dir / "benang.json").string(), &c.defaultBenangIDs);
    text = ReadFile(dir / "ekor.json", ok);
    if (ok) c.ekor = ParseEkor(text, (dir / "ekor.json").string(), &c.defaultEkorIDs);

    // One unlock set holds all three kinds: a shared id owns both items.
    std::map<std::string, const char*> kindOf;
    auto note = [&](const std::string& id, const char* kind) {
        // An id that is already present keeps its first kind, and the warning names both: a kite
        // and a tail sharing one are reported as "kite skin" and "tail skin". Repeats within one
        // kind were dropped during parsing, so a clash here is between kinds. An id used by all
        // three gives two warnings.
        auto [at, fresh] = kindOf.emplace(id, kind);
        if (!fresh) {
            engine::Log::Warning("Skin id '{}' is both a {} and a {}; unlocking one unlocks both", id,
                                 at->second, kind);
        }
    };
    for (const auto& s : c.layangan) note(s.skinID, "kite skin");
    for (const auto& s : c.benang) note(s.skinID, "string skin");
    for (const auto& s : c.ekor) note(s.skinID, "tail skin");
    engine::Log::Info("Skin catalogue: {} kites, {} strings, {} tails", c.layangan.size(), c.benang.size(),
                      c.ekor.size());
    return c;
}

std::shared_ptr<const SkinCatalogue> SkinCatalogue::Shared(const std::filesystem::path& contentDir) {
    static std::map<std::filesystem::path, std::shared_ptr<const SkinCatalogue>> loaded;
    // Normalizing lets spellings such as "content/./a" and "content/a" share one entry. It works
    // on the text alone, so a relative and an absolute path to the same directory get separate
    // catalogues.
    auto& slot = loaded[contentDir.lexically_normal()];
    // Loaded on the first request only. A catalogue left with empty lists by unreadable files is
    // kept as well, and later calls do not try again.
    if (!slot) slot = std::make_shared<const SkinCatalogue>(Load(contentDir));
    return slot;
}

// Returns null for an unknown id; a found record belongs to the catalogue and must not be used
// after it is gone.
const LayanganSkin* SkinCatalogue::FindLayangan(const std::string& id) const { return FindIn(layangan, id); }
const BenangSkin* SkinCatalogue::FindBenang(const std::string& id) const { return FindIn(benang, id); }
const EkorSkin* SkinCatalogue::FindEkor(const std::string& id) const { return FindIn(ekor, id); }

}  // namespace game
