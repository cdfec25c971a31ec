#include "core/ops/BufferClear.h"

#include "core/model/BufferFill.h"
#include "core/ops/SelectedDevice.h"

namespace corvex::Module1 {

namespace {

void fill(App& app, BufferArea area, FillValue value) {
    fillBuffer(app.buffers, bufferDevice(app), configWords(app), area, value);
}

} // namespace

void PGM_BufferClear(App& app) {
    fill(app, BufferArea::Program, FillValue::Erased);
}
void EE_BufferClear(App& app) {
    fill(app, BufferArea::Eeprom, FillValue::Erased);
}
void CFG_BufferClear(App& app) {
    fill(app, BufferArea::Config, FillValue::Erased);
}
void PGM_Buffer_0(App& app) {
    fill(app, BufferArea::Program, FillValue::Zero);
}
void EE_Buffer_0(App& app) {
    fill(app, BufferArea::Eeprom, FillValue::Zero);
}
void CFG_Buffer_0(App& app) {
    fill(app, BufferArea::Config, FillValue::Zero);
}

} // namespace corvex::Module1
