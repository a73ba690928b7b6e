#pragma once

#include "common/config/IOnConfigChanged.h"
#include "ui/records/RecordItemWidgetBase.h"
#include "ui/records/ReviewInterface.h"

#include <type_traits>

// A record item of the list: the form Form (a Ui:: class made from a .ui file) laid out from
// the record's view, for records of check type Type (or of the code it is made for, where one
// form serves two codes). The items differ only by their form and by what Extras they take on:
// WaveformReview for the kinds whose waveform is reviewed, FollowsSettings for those whose
// texts depend on the units chosen. RecordItemWidgets.h names every item.
template <typename Form, int Type, template <typename> class... Extras>
class RecordItemWidget final : public RecordItemWidgetBase, public Extras<RecordItemWidget<Form, Type, Extras...>>...
{
public:
    explicit RecordItemWidget(int checkType = Type, QWidget *parent = nullptr) : RecordItemWidgetBase(checkType, parent)
    {
        // The form's widgets belong to the item; the Ui object only pointed at them.
        Form().setupUi(this);
        attachForm();
    }

    bool hasWave() const override
    {
        return std::is_base_of<ReviewInterface, RecordItemWidget>::value && view().hasWave;
    }
};

// The waveform of an item's view, for the review of a record that has one.
template <typename Item> class WaveformReview : public ReviewInterface
{
public:
    const EcgDetailHeader &waveHeader() const override { return item().view().header; }
    const qint16 *waveSamples() const override { return item().view().samples.constData(); }
    int waveSampleCount() const override { return item().view().samples.size(); }

private:
    const Item &item() const { return static_cast<const Item &>(*this); }
};

// The units chosen in the settings changed: the item's texts are laid out again.
template <typename Item> class FollowsSettings : public IOnConfigChanged
{
public:
    void onConfigChanged() override { static_cast<Item &>(*this).load(); }
};
