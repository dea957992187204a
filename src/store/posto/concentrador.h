// The link to the pump concentrator, through its maker's library. docs/fuel-station.md lists the functions that the
// library must export. It is loaded on first use and stays loaded.
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace velvora {
class Biblioteca;
}

namespace velvora::posto {

struct LigacaoDoConcentrador {
    QString biblioteca;
    int portaSerial = 0; // 0 for the network
    QString endereco = {};

    bool operator==(const LigacaoDoConcentrador&) const = default;
};

class Concentrador {
public:
    Concentrador();
    ~Concentrador();

    // Ends the link in use when the settings differ from its own.
    void Configura(const LigacaoDoConcentrador& ligacao);

    // The nozzle's totalizer in litres, without its decimal separator. Opens the link if need be. No value when the
    // library is absent, the link cannot be opened or the concentrator fails to answer.
    std::optional<qint64> LeEncerrante(const QString& bico);

    // Without the library there is no link to end, and they do nothing.
    void FechaSerial() { Fecha("FechaSerial"); }
    void FechaSocket() { Fecha("FechaSocket"); }

private:
    Biblioteca& Carregada();
    bool Abre();
    void Fecha(const char* funcao);
    void Desliga();

    LigacaoDoConcentrador ligacao_;
    std::unique_ptr<Biblioteca> biblioteca_;
    bool aberto_ = false;
};

} // namespace velvora::posto
