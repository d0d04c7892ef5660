/*
 * Feeds small dialog templates to plat::DrawingOrder and compares the order it returns with one
 * written out by hand. The helpers build single controls, a table joins them into cases, and one
 * loop wraps each case in a DialogTemplate and runs it. No dialog is opened, so the result depends
 * on the template alone.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/DialogDrawingOrder.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

constexpr int kBox = 900;
// Ids 1 and 2 are OK's and Cancel's.
constexpr int kFirstId = 100;

// The number is added to kFirstId, so Field(3, kBox) has id 103 and belongs to box 900. With box 0
// the field stands outside a box.
ControlTemplate Field(int id, int box = 0)
{
    return {ControlKind::Edit, kFirstId + id, "Field", plat::kStyleNone, box};
}

// Differs from Field only in its empty label, which matters outside a box: there a bare field
// after the buttons stays where it is.
ControlTemplate Bare(int id, int box = 0)
{
    return {ControlKind::Edit, kFirstId + id, "", plat::kStyleNone, box};
}

ControlTemplate Check(int id, int box = 0)
{
    return {ControlKind::CheckBox, kFirstId + id, "Check", plat::kStyleNone, box};
}

ControlTemplate Radio(int id, int box)
{
    return {ControlKind::RadioButton, kFirstId + id, "Radio", plat::kStyleNone, box};
}

// The id is taken as it is, without kFirstId, because the fields of the box name the same number
// as their box.
ControlTemplate Box(int id)
{
    return {ControlKind::GroupBox, id, "Box"};
}

ControlTemplate Button(int id)
{
    return {ControlKind::PushButton, id, id == plat::kIdOk ? "OK" : "Button"};
}

// An entry of order is an index into controls, not an id: {0, 1, 5, 2, 3, 4} draws the sixth
// control third.
struct OrderCase {
    const char* what;
    std::vector<ControlTemplate> controls;
    std::vector<std::size_t> order;
};

TEST(DialogDrawingOrder, FieldsStandWithTheirKindAndBesideTheirRadios)
{
    const OrderCase cases[] = {
        {"template order", {Field(1), Check(2), Button(plat::kIdOk)}, {0, 1, 2}},
        {"a field after the buttons joins the fields",
         {Field(1), Field(2), Check(3), Button(plat::kIdOk), Button(plat::kIdHelp), Field(4)},
         {0, 1, 5, 2, 3, 4}},
        {"a check box after the buttons joins the check boxes, in order",
         {Check(1), Field(2), Button(plat::kIdOk), Check(3), Check(4)},
         {0, 3, 4, 1, 2}},
        {"nothing of its kind: it stays last", {Field(1), Button(plat::kIdOk), Check(2)}, {0, 1, 2}},
        {"a field of a box joins its box's fields, not the others",
         {Field(1), Field(2), Box(kBox), Field(3, kBox), Button(plat::kIdOk), Field(4, kBox)},
         {0, 1, 2, 3, 5, 4}},
        {"a field without a label outside a box stays", {Bare(1), Button(plat::kIdOk), Bare(2)}, {0, 1, 2}},
        {"fields paired with the radio buttons of their box",
         {Box(kBox), Radio(1, kBox), Radio(2, kBox), Bare(3, kBox), Field(4, kBox), Button(plat::kIdOk),
          Bare(5, kBox)},
         {0, 1, 3, 2, 6, 4, 5}},
        {"more radios than fields: no pairs",
         {Box(kBox), Radio(1, kBox), Radio(2, kBox), Radio(3, kBox), Bare(4, kBox), Bare(5, kBox)},
         {0, 1, 2, 3, 4, 5}},
        {"a lone field between boxes joins the next fields",
         {Box(kBox), Field(1, kBox), Field(2), Box(kBox + 1), Field(3, kBox + 1), Field(4), Field(5)},
         {0, 1, 3, 4, 2, 5, 6}},
        {"lone fields one after another all join them",
         {Field(1), Box(kBox), Field(5, kBox), Field(2), Box(kBox + 1), Field(6, kBox + 1), Field(3), Field(4)},
         {1, 2, 4, 5, 0, 3, 6, 7}},
        {"a run of fields stays where it is",
         {Field(1), Field(2), Box(kBox), Field(3, kBox), Field(4), Field(5)},
         {0, 1, 2, 3, 4, 5}},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(plat::DrawingOrder(plat::DialogTemplate(100, "Form", c.controls)), c.order) << c.what;
    }
}

}  // namespace
