// The fiscal printer as the PAF-ECF routines use it: set up from this workstation's settings (Contexto::paf), checked
// against them, and with every document that it prints recorded in `controledocecf`.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace velvora::ecf {
class TVEVaECF;
}

namespace velvora {

struct Contexto;

class TFuncoesPAF {
public:
    static constexpr char semComunicacao[] = "Erro ao comunicar com a impressora!!!";

    TFuncoesPAF(Contexto& contexto, ecf::TVEVaECF& impressora) : ctx_(contexto), ecf_(impressora) {}

    /// The component, set up and activated if need be. Raises when the printer cannot be reached.
    ecf::TVEVaECF& Impressora();

    /// Activates the printer anew, and leaves the outcome in sControleECFAtivo.
    bool VerificaImpressoraLigada();
    /// What is wrong between the printer, "ArqVerifica.ini" and this computer's clock; no value when all agrees.
    std::optional<QString> VerificacoesPAFECF();

    enum class TipoDeRelatorio { Gerencial, ConferenciaDeMesa };

    // A management report, line by line. These three show a printer's failure to the user instead of raising it.

    /// An index of 0 or less is the printer's default report.
    bool Abre_RelatorioGerencial(int indice);
    void ImprimeRelatorioGerencial(const QString& texto);
    void FechaRelatorioGerencial(TipoDeRelatorio tipo = TipoDeRelatorio::Gerencial);

    struct IndiceDeAliquota {
        QString TOTALIZADOR; ///< two digits
        double ALIQUOTA = 0;
    };
    /// The printer's tax rates, or the customary ones while it is out of use.
    std::vector<IndiceDeAliquota> RetornaIndiceAliquota();

private:
    void ConfiguraImpressora();
    bool AcumuladoresConferem();
    bool Comunicando(const auto& passo);

    Contexto& ctx_;
    ecf::TVEVaECF& ecf_;
};

} // namespace velvora
