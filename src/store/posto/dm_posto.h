// The fuel station's service: its options, tanks, pumps and nozzles, the stock of its fuels and the link to the pump
// concentrator. Each Dados_ operation reopens its dataset and answers whether it has rows.
#pragma once

#include "data/client_dataset.h"
#include "store/posto/concentrador.h"

namespace velvora {

struct Contexto;

// config_posto.TIPO_CBC
enum class TipoDeConcentrador { Nenhum, EmUso };
// bombas_abastec.TIPO_MEDICAO
enum class TipoDeMedicao { Analogica, Digital };

class TDmPosto {
public:
    explicit TDmPosto(Contexto& contexto);

    bool Dados_ConfigPosto();
    bool Dados_Tanques();
    bool Dados_Bombas();
    bool Dados_Lacres(int idBomba);
    bool Dados_Bicos();

    // Each deletes its dataset's current row, and throws Recusa while anything depends on that row.
    void ExcluiTanque();
    void ExcluiBomba();
    void ExcluiBico();

    // Fuellings are recorded by another program, so a fuel's stock is not moved by documents: it is brought in line
    // with the book. Litres that a nozzle holds as a pending loss stay in it until they are resolved.
    void AtualizaEstoqueDoCombustivel(int produto);
    // For the lines of a purchase that has just come in: takes off the pending losses of the nozzles whose stock is
    // released, and updates the stock.
    void VerificaResolvePennciaEstoqueCombustivel(const std::vector<Row>& itens);

    // 0 when there is no concentrator or it cannot be read.
    double RetornaEncBicoConcentrador(const QString& numBico);
    void FechaSerial() { ConcentradorConfigurado().FechaSerial(); }
    void FechaSocket() { ConcentradorConfigurado().FechaSocket(); }

    Contexto& ctx;

    ClientDataSet CdsConfigPosto;
    ClientDataSet CdsTanques; // with the fuel's COMBUSTIVEL name
    ClientDataSet CdsBombas;
    ClientDataSet CdsLacres; // new rows belong to the current pump
    ClientDataSet CdsBicos;  // with TANQUE_NUMERO, BOMBA_NUMERO and COMBUSTIVEL

private:
    void ConfereOpcoes() const;
    void ConfereTanque() const;
    void MarcaInicioDoTanque();
    void ConfereBomba() const;
    void ConfereBico();
    bool TemAbastecimentos(const Value& numBico) const;
    Row Opcoes() const;
    posto::Concentrador& ConcentradorConfigurado();

    posto::Concentrador concentrador_;
};

} // namespace velvora
