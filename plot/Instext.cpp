/*
 * Edits a text note for the graph: its text, position, rotation and display switch through a field
 * table, and its font, size and colour through buttons. The style buttons change the members
 * first, then refresh the read-only texts and the swatch from them. The swatch is drawn directly
 * on its control, so each path that can change the colour has to paint it again.
 */
#include "plot/Instext.h"

#include "platform/DialogCommandMap.h"
#include "platform/DialogField.h"
#include "platform/FontFaces.h"
#include "plot/GraphStyle.h"
#include "res/StyleDialogTemplates.h"

namespace {

using Field = plat::DialogField<CInstext>;
using Command = plat::DialogCommand<CInstext>;
using plat::Notification;

const Field kFields[] = {
    Field::Text<&CInstext::m_text>(kIdcNoteText, 100),
    Field::Real<&CInstext::m_y>(kIdcNoteY),
    Field::Real<&CInstext::m_x>(kIdcNoteX),
    Field::Integer<&CInstext::m_rotation>(kIdcNoteRotation, 0, 360),
    Field::Check<&CInstext::m_textDisplayEnabled>(kIdcNoteDisplayEnabled),
};

const Command kCommands[] = {
    {kIdcNoteErase, Notification::Clicked, &CInstext::OnErase},
    {kIdcNoteChange, Notification::Clicked, &CInstext::OnChangeFont},
    {kIdcStyleDefault, Notification::Clicked, &CInstext::OnDefault},
    {kIdcStyleMonochrome, Notification::Clicked, &CInstext::OnMonochrome},
};

// The note font among the plot's default fonts; the dialog's Default gives it pitch and family 34.
constexpr std::size_t kNoteFontSlot = 7;
constexpr std::uint8_t kDefaultNotePitchAndFamily = 34;
constexpr std::int32_t kDefaultNoteSize = 6;
constexpr ColorRef kDefaultNoteColor = MakeColorRef(128, 0, 128);

}  // namespace

CInstext::CInstext() : plat::Dialog(InstextTemplate())
{
}

void CInstext::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<CInstext>(exchange, *this, kFields);
}

bool CInstext::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    ShowStyle();
    PaintSwatch();
    return true;
}

bool CInstext::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand<CInstext>(*this, kCommands, id, notification);
}

// Paints the swatch once more at the first mouse movement over the dialog; the flag makes later
// movements do nothing.
void CInstext::OnMouseMove()
{
    if (m_swatchesPainted == 0) {
        PaintSwatch();
        m_swatchesPainted = 1;
    }
}

void CInstext::ShowStyle()
{
    const graph_style::FontTexts texts = graph_style::DescribeFont(m_font, m_size);
    m_faceText = texts.face;
    m_styleText = texts.style;
    m_sizeText = texts.size;
    // The face shown is the one FaceInUse returns for the recorded name, while m_faceText keeps
    // the recorded name itself.
    SetText(kIdcNoteFace, plat::FaceInUse(texts.face));
    SetText(kIdcNoteStyle, texts.style);
    SetText(kIdcNoteSize, texts.size);
}

void CInstext::PaintSwatch()
{
    graph_style::PaintSwatch(*this, kIdcNoteSwatch, m_color);
}

// What was typed but not confirmed in the other fields gives way to the members.
void CInstext::OnErase()
{
    m_text.clear();
    UpdateData(false);
}

void CInstext::OnChangeFont()
{
    if (graph_style::PickFont(m_font, m_color, m_size, nullptr)) {
        ShowStyle();
    }
    // Runs after a cancelled choice as well, where the colour is unchanged.
    PaintSwatch();
}

// The style only: text, position, rotation and the display switch stay.
void CInstext::OnDefault()
{
    m_font = DefaultPlotFonts()[kNoteFontSlot];
    // Must follow the assignment of the whole font record, which would otherwise overwrite it.
    m_font.pitchAndFamily = kDefaultNotePitchAndFamily;
    m_size = kDefaultNoteSize;
    m_color = kDefaultNoteColor;
    ShowStyle();
    PaintSwatch();
}

void CInstext::OnMonochrome()
{
    // Zero is black; font and size stay as they are.
    m_color = 0;
    ShowStyle();
    PaintSwatch();
}
