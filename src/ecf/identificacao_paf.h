// How a PAF-ECF installation identifies itself: its developer, the program, its files and the printers it may use.
#pragma once

#include "ecf/texto_normalizado.h"
#include "ecf/total_geral.h"

#include <QDateTime>
#include <vector>

namespace velvora::ecf {

enum TVEVaPAFTipoFuncionamento { tpfStandAlone, tpfEmRede, tpfParametrizavel };
enum TVEVaPAFTipoDesenvolvimento { tpdComercializavel, tpdExclusivoProprio, tpdExclusivoTerceirizado };
enum TVEVaPAFTipoIntegracao { tpiRetaguarda, tpiPED, tpiAmbos, tpiNaoIntegra };

/// "ISENTO", or up to 14 digits.
QString InscricaoOuIsento(const QString& texto);
/// 32 characters in upper case.
QString ResumoMD5(const QString& texto);

struct TVEVaECFEmpresa {
    DigitosAte<14> CNPJ;
    QString Uf, Cep, RazaoSocial, Contato, Cidade, Endereco, Telefone, Email;
    TextoNormalizado<InscricaoOuIsento> IE;
    DigitosAte<14> IM;
};

struct TVEVaECFArquivo {
    TextoAte<40> Nome;
    TextoNormalizado<ResumoMD5> MD5;
};
using TVEVaECFArquivos = std::vector<TVEVaECFArquivo>;

struct TVEVaECFInfoPaf {
    QString Nome;
    TextoAte<10> Versao;
    QString BancoDados, Linguagem, SistemaOperacional;
    TVEVaECFArquivo PrincipalExe;
    TVEVaPAFTipoFuncionamento TipoFuncionamento = tpfStandAlone;
    TVEVaPAFTipoDesenvolvimento TipoDesenvolvimento = tpdComercializavel;
    TVEVaPAFTipoIntegracao IntegracaoPAFECF = tpiRetaguarda;
    QString PerfilRequisitos, UFContribuinte;

    bool RealizaPreVenda{}, RealizaDAVECF{}, RealizaDAVNaoFiscal{}, RealizaDAVOS{}, DAVConfAnexoII{};
    bool RealizaLancamentoMesa{}, IndiceTecnicoProd{};
    bool BarSimilarECFRestaurante{}, BarSimilarECFComum{}, BarSimilarBalanca{};
    bool UsaImpressoraNaoFiscal{}, DAVDiscrFormula{}, ImpedeVendaVlrZero{};
    bool AcumulaVolumeDiario{}, ArmazenaEncerranteIniFinal{}, EmiteContrEncerrAposREDZLEIX{}, IntegradoComBombas{};
    bool CriaAbastDivergEncerrante{}, CadastroPlacaBomba{};
    bool TransportePassageiro{}, TotalizaValoresLista{}, TransfPreVenda{}, TransfDAV{};
    bool RecompoeGT{}, RecompoeNumSerie{}, EmitePED{};
    bool CupomMania{}, MinasLegal{}, NotaLegalDF{}, ParaibaLegal{}, TrocoEmCartao{};
};

/// The configuration parameters report, for a printer of that many columns.
QStringList RelatorioDeParametros(const TVEVaECFInfoPaf& paf, int colunas);

/// An authorised printer and its last known figures.
struct TVEVaAACECF {
    QString NumeroSerie;
    int CRO = 0;
    TotalGeral ValorGT;
    QDateTime DtHrAtualizado;
    int CNI = 0;

    /// Its line in the auxiliary control file. A line of fewer than four fields changes nothing.
    QString LinhaDados() const;
    void SetLinhaDados(const QString& linha);
};
using TVEVaAACECFs = std::vector<TVEVaAACECF>;

struct TVEVaECFIdentificacaoPAF {
    QString NumeroLaudo;
    QDateTime DataLaudo;
    QString NumeroCredencimento, VersaoER;
    TVEVaECFEmpresa Empresa;
    TVEVaECFInfoPaf Paf;
    TVEVaAACECFs ECFsAutorizados;
    TVEVaECFArquivos OutrosArquivos;
    TVEVaECFArquivo ArquivoListaAutenticados;
};

/// The content of the auxiliary control file.
struct TVEVaAAC {
    TVEVaECFIdentificacaoPAF IdentPAF;
};

} // namespace velvora::ecf
