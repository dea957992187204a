/*
 * Fills a database with a forecourt and its fuellings, and sets up a copy of the test library in a
 * temporary folder. The library finds its files by its own path, so ConcentradorDeTeste works with
 * it through two files beside the copy: it writes the readings to ".bicos" and takes the calls
 * from ".log".
 */
#include "support/concentrador/pista.h"

#include "base/arquivos.h"

namespace velvora::test {

void MontaPista(Connection& db)
{
    db.Update("produtos", {{"ID", 1}}, {{"DESCRICAO", "GASOLINA"}, {"COMBUSTIVEL", "S"}});
    const int tanque =
        db.Insert("tanques_abastec",
                  {{"TANQUE_NUMERO", 1}, {"ID_PRODUTO", 1}, {"CAPACIDADE", 10'000}, {"ESTOQUE_INICIAL", 1000}});
    const int bomba = db.Insert("bombas_abastec", {{"BOMBA_NUMERO", 1}});
    for (const char* bico : {"01", "02"})
        db.Insert("bicos_abastec", {{"BICO_CONCENTRADOR", bico}, {"ID_TANQUE", tanque}, {"ID_BOMBA", bomba}});
}

void Abastece(Connection& db, const QString& bico, const QDateTime& quando, double encerrante, double litros,
              StatusAbastecimento status)
{
    Params colunas{{"NUM_BICO", bico},
                   {"IDPRODUTO", 1},
                   {"DESCRICAO", "GASOLINA ADITIVADA PREMIUM"},
                   {"DATA", quando.date()},
                   {"HORA", quando.time()},
                   {"DATA_ABAST", quando.date()},
                   {"HORA_ABASTEC", quando.time()},
                   {"ENCERRANTE", encerrante},
                   {"LITROS", litros},
                   {"STATUS_ABASTEC", status}};
    // A fuelling of another status has no coupon, so its insert leaves these columns out.
    if (status == StatusAbastecimento::EmitidoCF) {
        colunas.insert(colunas.end(), {{"COO_CUPOM", 77},
                                       {"NUMSERIEECF", "EC010000000000000002"},
                                       {"DATA_EMISSAO", quando.date()},
                                       {"HORA_EMISSAO", quando.time()}});
    }
    db.Insert("abastecimentos", colunas);
}

ConcentradorDeTeste::ConcentradorDeTeste(const PastaTemporaria& pasta, const QByteArray& leituras)
    : caminho_(pasta.Gravar(biblioteca, LerArquivo(BIBLIOTECA_DE_TESTE)))
{
    // An empty log from the start gives Chamadas a file to read before the library's first call.
    GravarArquivo(caminho_ + ".log", {});
    DefineLeituras(leituras);
}

// Replaces all earlier readings. The library opens the file again for each reading, so the change
// holds from the next one.
void ConcentradorDeTeste::DefineLeituras(const QByteArray& leituras) const
{
    GravarArquivo(caminho_ + ".bicos", leituras);
}

// Emptying the log after reading it keeps these calls out of the next result.
QStringList ConcentradorDeTeste::Chamadas() const
{
    const QStringList chamadas = LerLinhas(caminho_ + ".log");
    GravarArquivo(caminho_ + ".log", {});
    return chamadas;
}

} // namespace velvora::test
