/*
 * Shows and edits the six text styles held in the member arrays, with the array index as the
 * common key for font, colour, size and row of controls. Each handler changes the arrays first and
 * then calls ShowEntries and PaintSwatches, which carry the members to the controls. Nothing is
 * read back from the text controls.
 */
#include "plot/FontDlg.h"

#include "platform/FontFaces.h"
#include "plot/GraphStyle.h"
#include "res/StyleDialogTemplates.h"

CFontDlg::CFontDlg() : plat::Dialog(FontDlgTemplate())
{
    // A size of 10 stands until the opener writes its own.
    m_textSize.fill(10);
}

bool CFontDlg::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    graph_style::FillTitleRotations(*this, kIdcYTitleRotation);
    ShowEntries();
    // Selected after the list has been filled, since the entry must exist.
    SetSelection(kIdcYTitleRotation, m_yTitleRotation);
    PaintSwatches();
    return true;
}

bool CFontDlg::OnCommand(int id, plat::Notification notification)
{
    if (id == kIdcYTitleRotation && notification == plat::Notification::SelectionChanged) {
        m_yTitleRotation = Selection(kIdcYTitleRotation);
        return true;
    }
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    // The position of the button's id in kTextStyleRows is the style's index in the member arrays.
    for (std::size_t i = 0; i < kStyleCount; ++i) {
        if (kTextStyleRows[i].change == id) {
            OnChangeFont(i);
            return true;
        }
    }
    if (id == kIdcStyleDefault) {
        OnDefault();
        return true;
    }
    if (id == kIdcStyleMonochrome) {
        OnMonochrome();
        return true;
    }
    return false;
}

void CFontDlg::OnMouseMove()
{
    // The first mouse move repaints the swatches once; the flag stops later moves from painting
    // again.
    if (m_swatchesPainted == 0) {
        PaintSwatches();
        m_swatchesPainted = 1;
    }
}

void CFontDlg::ShowEntries()
{
    for (std::size_t i = 0; i < kStyleCount; ++i) {
        // m_faceText keeps the stored name even where the control shows another face.
        const graph_style::FontTexts texts = graph_style::DescribeFont(m_textFont[i], m_textSize[i]);
        m_faceText[i] = texts.face;
        m_styleText[i] = texts.style;
        m_sizeText[i] = texts.size;
        // The face the plot will be drawn in; the stored name stays as it is.
        SetText(kTextStyleRows[i].face, plat::FaceInUse(texts.face));
        SetText(kTextStyleRows[i].style, texts.style);
        SetText(kTextStyleRows[i].size, texts.size);
    }
}

// Cancelling the chooser keeps the entry; the swatches are painted again either way.
void CFontDlg::OnChangeFont(std::size_t entry)
{
    if (graph_style::PickFont(m_textFont[entry], m_textColor[entry], m_textSize[entry], nullptr)) {
        ShowEntries();
    }
    PaintSwatches();
}

// The rotation stays.
void CFontDlg::OnDefault()
{
    for (std::size_t i = 0; i < kStyleCount; ++i) {
        // Fonts go through the slot table while colours and sizes use i directly: style 5 takes
        // font slot 6 but colour and size slot 5.
        m_textFont[i] = DefaultPlotFonts()[kTextStyleFontSlots[i]];
        m_textColor[i] = DefaultFontColors()[i];
        m_textSize[i] = DefaultFontSizes()[i];
    }
    ShowEntries();
    PaintSwatches();
}

void CFontDlg::OnMonochrome()
{
    // Fonts and sizes are left as they are.
    m_textColor.fill(0);
    ShowEntries();
    PaintSwatches();
}

void CFontDlg::PaintSwatches()
{
    for (std::size_t i = 0; i < kStyleCount; ++i) {
        graph_style::PaintSwatch(*this, kTextStyleRows[i].swatch, m_textColor[i]);
    }
}
