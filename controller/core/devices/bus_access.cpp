/*
 * Turns a BusAccess value into what the user is told: the settings line naming the way DriverL
 * reaches the bus, and the message and menu lines shown when there is no way. Only kInpOut32Closed
 * gets its own wording in the no-port texts; every other value shares the general one.
 */
#include "controller/core/devices/bus_access.h"

namespace zorvik {
namespace {

// Strips spaces and tabs from both ends; text of only blanks gives an empty view, so npos never
// enters the length.
std::wstring_view Trimmed(std::wstring_view text) {
  const size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

}  // namespace

bool ReachesBus(BusAccess access) {
  return access == BusAccess::kDirectPort || access == BusAccess::kInpOut32 ||
         access == BusAccess::kSerialAdapter;
}

std::wstring BusAccessText(BusAccess access, std::wstring_view serial_port) {
  const std::wstring port(Trimmed(serial_port));
  std::wstring text;
  // A named port with any way other than the serial adapter means that port did not open, so this
  // is said first: " COM3 " with kInpOut32 starts "Порт COM3 не открывается. ".
  if (!port.empty() && access != BusAccess::kSerialAdapter) {
    text = L"Порт " + port + L" не открывается. ";
  }
  switch (access) {
    case BusAccess::kDirectPort:
      return text + L"Параллельный порт LPT1, напрямую (Windows 9x)";
    case BusAccess::kInpOut32:
      return text + L"Параллельный порт LPT1 через драйвер InpOut32";
    case BusAccess::kSerialAdapter:
      // The adapter line drops that prefix and names the trimmed port.
      return L"Адаптер на порту " + port + L": линии DTR, RTS, TXD и CTS, DSR";
    case BusAccess::kInpOut32Closed:
      return text +
             L"Нет доступа к порту: драйвер InpOut32 не запущен (запустите Zorvik один раз от "
             L"имени администратора)";
    case BusAccess::kNone:
      // kNone, and any value outside the enum, fall through to the general no-access line.
      break;
  }
  return text + L"Нет доступа к порту: установите InpOut32 или укажите COM-порт адаптера";
}

std::wstring NoPortMessage(BusAccess access) {
  if (access == BusAccess::kInpOut32Closed) {
    return L"Нет доступа к порту устройств: inpout32.dll найден, но драйвер InpOut32 не запущен. "
           L"Запустите Zorvik один раз от имени администратора, чтобы InpOut32 установил свой "
           L"драйвер, или укажите в настройках COM-порт адаптера. Подробно в справке.";
  }
  return L"Нет доступа к порту устройств. Windows допускает программы к портам только через "
         L"драйвер: установите InpOut32 (файл inpout32.dll положите рядом с DriverL.DLL в папке "
         L"программы) или подключите устройства через адаптер USB - COM и укажите его порт в "
         L"настройках, раздел \"Устройства\". Подробно в справке.";
}

std::vector<std::wstring> NoPortMenuLines(BusAccess access) {
  if (access == BusAccess::kInpOut32Closed) {
    return {L"НЕТ ДОСТУПА К ПОРТУ", L"ДРАЙВЕР INPOUT32", L"НЕ ЗАПУЩЕН: ЗАПУСК",
            L"ОТ АДМИНИСТРАТОРА", L"ПОДРОБНО В СПРАВКЕ"};
  }
  return {L"НЕТ ДОСТУПА К ПОРТУ", L"УСТАНОВИТЕ INPOUT32", L"ИЛИ УКАЖИТЕ COM-ПОРТ",
          L"В НАСТРОЙКАХ", L"ПОДРОБНО В СПРАВКЕ"};
}

}  // namespace zorvik
