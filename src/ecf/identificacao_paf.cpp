#include "ecf/identificacao_paf.h"

#include "base/datas.h"
#include "base/numeros.h"

#include <QRegularExpression>

namespace velvora::ecf {
namespace {

using Paf = TVEVaECFInfoPaf;

constexpr std::pair<const char*, bool Paf::*> parametros[] = {
    {"Realiza pré-venda", &Paf::RealizaPreVenda},
    {"DAV impresso no ECF", &Paf::RealizaDAVECF},
    {"DAV em impressora não fiscal", &Paf::RealizaDAVNaoFiscal},
    {"Realiza DAV-OS", &Paf::RealizaDAVOS},
    {"DAV conforme o Anexo II", &Paf::DAVConfAnexoII},
    {"Lançamento de mesa", &Paf::RealizaLancamentoMesa},
    {"Índice técnico de produção", &Paf::IndiceTecnicoProd},
    {"Bar ou similar: ECF restaurante", &Paf::BarSimilarECFRestaurante},
    {"Bar ou similar: ECF comum", &Paf::BarSimilarECFComum},
    {"Bar ou similar: balança", &Paf::BarSimilarBalanca},
    {"Usa impressora não fiscal", &Paf::UsaImpressoraNaoFiscal},
    {"DAV discrimina a fórmula", &Paf::DAVDiscrFormula},
    {"Impede venda de valor zero", &Paf::ImpedeVendaVlrZero},
    {"Acumula o volume diário", &Paf::AcumulaVolumeDiario},
    {"Armazena os encerrantes", &Paf::ArmazenaEncerranteIniFinal},
    {"Controle de encerrantes após Z e X", &Paf::EmiteContrEncerrAposREDZLEIX},
    {"Integrado com as bombas", &Paf::IntegradoComBombas},
    {"Abastecimento por divergência", &Paf::CriaAbastDivergEncerrante},
    {"Cadastro de placa da bomba", &Paf::CadastroPlacaBomba},
    {"Transporte de passageiros", &Paf::TransportePassageiro},
    {"Totaliza os valores da lista", &Paf::TotalizaValoresLista},
    {"Transforma em pré-venda", &Paf::TransfPreVenda},
    {"Transforma em DAV", &Paf::TransfDAV},
    {"Recompõe o GT", &Paf::RecompoeGT},
    {"Recompõe o número de série", &Paf::RecompoeNumSerie},
    {"Emite documento por PED", &Paf::EmitePED},
    {"Cupom Mania", &Paf::CupomMania},
    {"Minas Legal", &Paf::MinasLegal},
    {"Nota Legal DF", &Paf::NotaLegalDF},
    {"Paraíba Legal", &Paf::ParaibaLegal},
    {"Troco em cartão", &Paf::TrocoEmCartao},
};

constexpr const char* funcionamentos[] = {"Stand-alone", "Em rede", "Parametrizável"};
constexpr const char* desenvolvimentos[] = {"Comercializável", "Exclusivo próprio", "Exclusivo terceirizado"};
constexpr const char* integracoes[] = {"Retaguarda", "PED", "Retaguarda e PED", "Não integra"};

constexpr QStringView mascaraDaAtualizacao = u"yyyymmddhhnnss";

} // namespace

QString InscricaoOuIsento(const QString& texto)
{
    return texto == "ISENTO" ? texto : PrimeirosDigitos<14>(texto);
}

QString ResumoMD5(const QString& texto)
{
    return PrimeirosCaracteres<32>(texto).toUpper();
}

QStringList RelatorioDeParametros(const TVEVaECFInfoPaf& paf, int colunas)
{
    QStringList linhas{AjustarCentro("PARÂMETROS DE CONFIGURAÇÃO", colunas),
                       "UF: " + paf.UFContribuinte,
                       "PERFIL DE REQUISITO CONFIGURADO: " + paf.PerfilRequisitos,
                       QString("Funcionamento: ") + funcionamentos[paf.TipoFuncionamento],
                       QString("Desenvolvimento: ") + desenvolvimentos[paf.TipoDesenvolvimento],
                       QString("Integração: ") + integracoes[paf.IntegracaoPAFECF]};
    for (const auto& [rotulo, campo] : parametros)
        linhas << Espalhar({rotulo, paf.*campo ? "Sim" : "Não"}, colunas, '.');
    return linhas;
}

QString TVEVaAACECF::LinhaDados() const
{
    const QString total = ValorGT.Texto().remove(QRegularExpression(",00$|0$"));
    const QDateTime momento = DtHrAtualizado.isValid() ? DtHrAtualizado : QDateTime(DiaZero(), QTime(0, 0), Qt::UTC);
    return QStringList{NumeroSerie, QString::number(CRO), total, FormatarDataHora(momento, mascaraDaAtualizacao),
                       QString::number(CNI)}
        .join('|');
}

void TVEVaAACECF::SetLinhaDados(const QString& linha)
{
    const QStringList campos = linha.split('|');
    if (campos.size() < 4)
        return;
    const QDateTime momento = LerDataHora(campos[3], mascaraDaAtualizacao);
    *this = {campos[0], int(LerInteiro(campos[1]).value_or(0)), TotalGeral::DeTexto(campos[2]).value_or(TotalGeral()),
             momento.date() == DiaZero() ? QDateTime() : momento, int(LerInteiro(campos.value(4)).value_or(0))};
}

} // namespace velvora::ecf
