#pragma once

#include "records/CheckType.h"
#include "ui/records/RecordItemWidget.h"

namespace Ui {
class BodyCheckWidget;
class DailyWidget;
class EcgWidget;
class GluWidget;
class HolterWidget;
class MultiTestWidget;
class NibpWidget;
class OxiWidget;
class PedoWidget;
class SlmWidget;
class Spo2TempWidget;
class SpotWidget;
class TempWidget;
} // namespace Ui

// The list item of each kind of record, by its form (ui/records/<name>.ui). Only
// ItemWidgetTable.cpp, which includes the forms, makes them.

// An ECG Recorder record (a handheld recording or an RD70 one): figures, lead, result, thumbnail.
using EcgWidget = RecordItemWidget<Ui::EcgWidget, CheckType::Ecg, WaveformReview>;
// A pulse oximeter record: SpO2, pulse rate, perfusion index and the blood-oxygen result.
using OxiWidget = RecordItemWidget<Ui::OxiWidget, CheckType::Oximeter>;
// A thermometer record: body or object temperature in the configured unit.
using TempWidget = RecordItemWidget<Ui::TempWidget, CheckType::Thermometer, FollowsSettings>;
// A pedometer record: the walker, steps, distance, calories, fat, speed and time.
using PedoWidget = RecordItemWidget<Ui::PedoWidget, CheckType::Pedometer, FollowsSettings>;
// A Daily Check record: the user, ECG figures from the detail file, SpO2, lead, results, thumbnail.
using DailyWidget = RecordItemWidget<Ui::DailyWidget, CheckType::DailyCheck, WaveformReview>;
// A Spot Check record: the patient, ECG, SpO2 and temperature with their results, thumbnail.
using SpotWidget = RecordItemWidget<Ui::SpotWidget, CheckType::SpotCheck, WaveformReview, FollowsSettings>;
// A sleep monitor night: duration, drops below 90 %, average and lowest SpO2, result.
using SlmWidget = RecordItemWidget<Ui::SlmWidget, CheckType::SleepMonitor>;
// A blood pressure record (of the device, 256, or made for a user's, 128): pressures, pulse, result.
using NibpWidget = RecordItemWidget<Ui::NibpWidget, CheckType::Nibp>;
// A ZoravAdure record: measuring mode, figures, result and thumbnail.
using BodyCheckWidget = RecordItemWidget<Ui::BodyCheckWidget, CheckType::TravixDailyCheck, WaveformReview>;
// A Holter recording: its start, the patient and the length; its review opens the Holter summary.
using HolterWidget = RecordItemWidget<Ui::HolterWidget, CheckType::Holter>;
// A history record of SpO2 with temperature.
using Spo2TempWidget = RecordItemWidget<Ui::Spo2TempWidget, CheckType::Spo2Temp>;
// A blood glucose record (of the device, 8192, or made for a user's, 4096): value, note, result.
using GluWidget = RecordItemWidget<Ui::GluWidget, CheckType::Glucose>;
// A Multi Test record: the values of its measurements and the ECG thumbnail (where its form's
// "waveRect" is).
using MultiTestWidget = RecordItemWidget<Ui::MultiTestWidget, CheckType::MultiTest, WaveformReview>;
