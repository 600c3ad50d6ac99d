/*
 * Builds the consent sheet from UI objects in code and turns a tap, or the developer settings,
 * into one text of "0"/"1" per purpose. Open creates the object, stores the callback and then
 * calls Build, which lays out the rows and subscribes to the switches and buttons. The buttons and
 * the per-frame Update both end in Answer, where _answered lets the first answer through and drops
 * later ones. PurposeNames, _switches and the answer text share one order, so index i means the
 * same purpose in all three.
 */
#include "platform/sdk/consent/ConsentFormView.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/consent/ConsentFormSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <utility>

namespace stopgo::platform {

namespace {

constexpr glm::vec4 kInk{0.11f, 0.12f, 0.20f, 1.f};
constexpr glm::vec4 kInkSoft{0.36f, 0.38f, 0.48f, 1.f};
constexpr glm::vec4 kBlue{0.16f, 0.40f, 0.92f, 1.f};
constexpr glm::vec4 kTrackOff{0.78f, 0.80f, 0.86f, 1.f};
constexpr glm::vec4 kLine{0.90f, 0.91f, 0.94f, 1.f};

// On an axis where both anchors are equal, size is the child's own extent. Where they are apart,
// it is added to the stretched extent: a width of -100 between anchors 0 and 1 on the 1000-wide
// sheet gives 900.
RectTransform& Child(Transform& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 position, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
    auto& rect = RectTransform::Of(GameObject::Create(std::move(name), &parent));
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The image is returned so that callers can use it as a button's or switch's target graphic, or
// turn its touches off.
Image& Panel(RectTransform& rect, glm::vec4 color, float radius) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

Text& Label(RectTransform& rect, std::string_view text, float size, glm::vec4 color, bool bold,
            TextAnchor alignment) {
    auto& label = rect.GetGameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetWrap(true);
    // A text too long for its box may shrink to 60 percent of the asked size, for example from 34
    // to 20.4.
    label.SetBestFit(true, size * 0.6f, size);
    // Touches pass through the text, so a tap on a caption still reaches the button under it.
    label.SetRaycastTarget(false);
    return label;
}

Button& FormButton(Transform& parent, std::string name, std::string_view caption, glm::vec2 position,
                   glm::vec2 size, glm::vec4 face, glm::vec4 ink) {
    auto& rect = Child(parent, std::move(name), glm::vec2(0.5f, 0.f), glm::vec2(0.5f, 0.f), position, size);
    // A radius of half the height rounds the ends fully: 60 for a button 120 high.
    auto& image = Panel(rect, face, size.y * 0.5f);
    // A face alpha below 1 doubles as the request for a blue outline. "Reject all" passes 0.99 for
    // that and still looks solid white, "Save choices" passes 0, and "Accept all" passes 1 and
    // gets none.
    if (face.w < 1.f) {
        image.SetOutlineWidth(4.f);
        image.SetOutlineColor(kBlue);
    }
    auto& button = rect.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    auto& labelRect = Child(rect.GetTransform(), "Label", glm::vec2(0.f), glm::vec2(1.f), glm::vec2(0.f),
                            glm::vec2(-40.f, -10.f));
    Label(labelRect, caption, 44.f, ink, true, TextAnchor::MiddleCenter);
    return button;
}

} // namespace

// The number of names sets the number of rows and the length of the "accept all" and "reject all"
// texts, here ten characters. Reordering the names would change what each character of an answer
// stands for.
const std::vector<std::string_view>& ConsentFormView::PurposeNames() {
    static const std::vector<std::string_view> names = {
        "Store and/or access information on a device",
        "Select basic ads",
        "Create a personalised ads profile",
        "Select personalised ads",
        "Create a personalised content profile",
        "Select personalised content",
        "Measure ad performance",
        "Measure content performance",
        "Apply market research to generate audience insights",
        "Develop and improve products",
    };
    return names;
}

// The view belongs to its scene object, which Answer destroys, so the returned reference must not
// be used once the form has answered.
ConsentFormView& ConsentFormView::Open(bool privacyOptions, std::string_view current, AnswerFn onAnswer) {
    auto& object = GameObject::Create(kObjectName);
    SceneManager::DontDestroyOnLoad(object);
    auto& view = object.AddComponent<ConsentFormView>();
    view._onAnswer = std::move(onAnswer);
    view.Build(privacyOptions, current);
    return view;
}

void ConsentFormView::Build(bool privacyOptions, std::string_view current) {
    auto& object = GetGameObject();
    RectTransform::Of(object);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080.f, 1920.f});
    scaler.SetMatchWidthOrHeight(0.5f);
    Transform& root = object.GetTransform();

    // The dimmed game behind takes the touches, as behind a system sheet.
    auto& dim = Child(root, "Dim", glm::vec2(0.f), glm::vec2(1.f), glm::vec2(0.f), glm::vec2(0.f));
    Panel(dim, glm::vec4(0.02f, 0.03f, 0.08f, 0.72f), 0.f);

    auto& sheet = Child(root, "Sheet", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.f), {1000.f, 1760.f});
    Panel(sheet, glm::vec4(1.f), 40.f);
    Transform& s = sheet.GetTransform();

    auto& title = Child(s, "Title", glm::vec2(0.f, 1.f), glm::vec2(1.f, 1.f), {0.f, -40.f}, {-100.f, 90.f},
                        {0.5f, 1.f});
    Label(title, privacyOptions ? "Change your privacy choices" : "We value your privacy", 60.f, kInk, true,
          TextAnchor::MiddleLeft);
    auto& intro = Child(s, "Intro", glm::vec2(0.f, 1.f), glm::vec2(1.f, 1.f), {0.f, -140.f}, {-100.f, 150.f},
                        {0.5f, 1.f});
    Label(intro,
          "We and our partners use data for the purposes below. Switch each one on or off, or answer "
          "for all of them. You can change your choices later in the game's settings.",
          34.f, kInkSoft, false, TextAnchor::UpperLeft);

    const auto& names = PurposeNames();
    constexpr float kRowTop = -310.f;
    constexpr float kRowHeight = 96.f;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Rows hang down from the sheet's top: the first starts at -310, the tenth at -1174 and
        // ends at -1270. That leaves 490 of the sheet's 1760 units, and the "Accept all" button
        // reaches up to 400, so an eleventh row of 96 would run into it.
        const float y = kRowTop - kRowHeight * static_cast<float>(i);
        auto& row = Child(s, "Purpose" + std::to_string(i + 1), glm::vec2(0.f, 1.f), glm::vec2(1.f, 1.f),
                          {0.f, y}, {-100.f, kRowHeight}, {0.5f, 1.f});
        Transform& r = row.GetTransform();
        auto& line = Child(r, "Line", glm::vec2(0.f, 0.f), glm::vec2(1.f, 0.f), glm::vec2(0.f), {0.f, 3.f},
                           {0.5f, 0.f});
        Panel(line, kLine, 0.f).SetRaycastTarget(false);
        auto& caption = Child(r, "Caption", glm::vec2(0.f), glm::vec2(1.f), {-80.f, 0.f}, {-180.f, -16.f});
        Label(caption, names[i], 34.f, kInk, false, TextAnchor::MiddleLeft);

        // A switch: the grey track, the blue track with its knob on the right while on.
        auto& track = Child(r, "Switch", glm::vec2(1.f, 0.5f), glm::vec2(1.f, 0.5f), {0.f, 0.f},
                            {130.f, 70.f}, {1.f, 0.5f});
        // The grey track keeps taking touches while the knobs and the blue track above it give
        // theirs up, so a tap anywhere on the switch lands on the toggle's own graphic.
        auto& trackImage = Panel(track, kTrackOff, 35.f);
        auto& offKnob = Child(track.GetTransform(), "KnobOff", glm::vec2(0.f, 0.5f), glm::vec2(0.f, 0.5f),
                              {8.f, 0.f}, {54.f, 54.f}, {0.f, 0.5f});
        Panel(offKnob, glm::vec4(1.f), 27.f).SetRaycastTarget(false);
        auto& on =
            Child(track.GetTransform(), "On", glm::vec2(0.f), glm::vec2(1.f), glm::vec2(0.f), glm::vec2(0.f));
        auto& onImage = Panel(on, kBlue, 35.f);
        onImage.SetRaycastTarget(false);
        auto& onKnob = Child(on.GetTransform(), "Knob", glm::vec2(1.f, 0.5f), glm::vec2(1.f, 0.5f),
                             {-8.f, 0.f}, {54.f, 54.f}, {1.f, 0.5f});
        Panel(onKnob, glm::vec4(1.f), 27.f).SetRaycastTarget(false);
        auto& toggle = track.GetGameObject().AddComponent<Toggle>();
        toggle.SetTargetGraphic(&trackImage);
        // The blue track and its knob stand over the grey one while the switch is on.
        GameObject* onObject = &on.GetGameObject();
        // The captured pointer is to a child of this same form, and the subscription is kept in
        // the view.
        _subscriptions += toggle.OnValueChanged().Add([onObject](bool isOn) { onObject->SetActive(isOn); });
        // A text shorter than the list leaves the rest off: "101" turns on the first and third
        // switches and no others.
        const bool isOn = i < current.size() && current[i] == '1';
        // Setting the start value this way does not run the handler added above, so the blue track
        // has to be shown or hidden by hand on the next line.
        toggle.SetIsOnWithoutNotify(isOn);
        onObject->SetActive(isOn);
        // Added in row order, which SwitchesText relies on.
        _switches.push_back(&toggle);
    }

    Button& accept =
        FormButton(s, "AcceptAllButton", "Accept all", {0.f, 340.f}, {880.f, 120.f}, kBlue, glm::vec4(1.f));
    Button& reject = FormButton(s, "RejectAllButton", "Reject all", {0.f, 190.f}, {880.f, 120.f},
                                glm::vec4(1.f, 1.f, 1.f, 0.99f), kBlue);
    Button& save = FormButton(s, "SaveButton", "Save choices", {0.f, 60.f}, {880.f, 100.f},
                              glm::vec4(1.f, 1.f, 1.f, 0.f), kBlue);
    // "Accept all" and "Reject all" ignore the switches and send a full-length text; "Save
    // choices" reads the switches at the moment of the tap.
    const std::size_t count = names.size();
    _subscriptions += accept.OnClick().Add([this, count] { Answer(std::string(count, '1')); });
    _subscriptions += reject.OnClick().Add([this, count] { Answer(std::string(count, '0')); });
    _subscriptions += save.OnClick().Add([this] { Answer(SwitchesText()); });
}

// Walks the switches in purpose order, so with the first and third of ten on the result is
// "1010000000".
std::string ConsentFormView::SwitchesText() const {
    std::string text;
    for (const Toggle* toggle : _switches) {
        text += toggle->IsOn() ? '1' : '0';
    }
    return text;
}

// The flag is set before anything else, so a second tap, a later Update or a call made from inside
// the callback returns at once. Members are still used after Destroy, so the view has to outlive
// that call.
void ConsentFormView::Answer(const std::string& purposes) {
    if (_answered) {
        return;
    }
    _answered = true;
    SceneManager::Destroy(&GetGameObject());
    // Moving the callback into a local empties the member and keeps the function alive while it
    // runs, whatever happens to the view meanwhile. An empty callback is skipped.
    if (auto onAnswer = std::exchange(_onAnswer, nullptr)) {
        onAnswer(purposes);
    }
}

// Reads the settings anew on each frame, so an edit made while the form is open takes effect on
// it.
void ConsentFormView::Update() {
    if (_answered) {
        return;
    }
    const auto& settings = ConsentFormSettings::Current();
    const std::string purposes = settings.AnswerPurposes(static_cast<int>(PurposeNames().size()));
    // The empty text for "ask" stops the test before the increment, so frames spent waiting for
    // the player are not counted. With answerFrames 45 the 45th counted Update answers; 0 or less
    // answers on the first.
    if (!purposes.empty() && ++_frames >= settings.answerFrames) {
        Answer(purposes);
    }
}

} // namespace stopgo::platform
