// Block C, and its purchase and sale notes: C100 with their items and analytic lines.
#include "fiscal/efd/icms_ipi/sped_efd.h"

#include "base/numeros.h"

namespace velvora::fiscal::icms_ipi {
namespace {

QString SituacaoDePisCofins(const Item& item, const Tributo& tributo)
{
    if (tributo.cst.isEmpty())
        return item.documento->Entrada() ? QStringLiteral("99") : QStringLiteral("49");
    // Two digits, as the items mostly keep it, are their own code when they are one.
    const QString& cst = tributo.cst;
    const auto digito = [&](int posicao) { return cst[posicao] >= u'0' && cst[posicao] <= u'9'; };
    if (cst.size() == 2 && digito(0) && digito(1))
        return EhSituacaoDePisCofins((cst[0].unicode() - u'0') * 10 + cst[1].unicode() - u'0') ? cst : QString();
    return CodigoDePisCofins(ParaInteiro(cst));
}

bool SemRegistros(const TRegistroC001& abertura)
{
    for (const sped::Lista* lista : std::initializer_list<const sped::Lista*>{
             &abertura.RegistroC100, &abertura.RegistroC300, &abertura.RegistroC350, &abertura.RegistroC400,
             &abertura.RegistroC495, &abertura.RegistroC500, &abertura.RegistroC600, &abertura.RegistroC700,
             &abertura.RegistroC800, &abertura.RegistroC860})
        if (lista->Count() > 0)
            return false;
    return true;
}

} // namespace

void TSPED_EFD::DadosBloco_C()
{
    efd_.Bloco_C.New<TRegistroC001>().IND_MOV = TVEVaIndMov::imComDados;

    // Of a fuel's tanks, the first one registered is the last one read, and stays.
    for (const Row& tanque :
         escrituracao_.db.Select("select id_produto, tanque_numero from tanques_abastec order by id desc"))
        tanqueDoProduto_[tanque["ID_PRODUTO"].Int()] = tanque["TANQUE_NUMERO"].Text();

    PercorreDocumentos();

    if (perfil_ == TVEVaIndPerfil::pfPerfilA) {
        NotasDeConsumidor();
        NotasManuais();
    } else if (perfil_ == TVEVaIndPerfil::pfPerfilB) {
        ResumosDiariosDeNotas();
    }
    Impressoras();
    // A month without documents declares its block as one without data; a block already written in part has data.
    if (efd_.Bloco_C.Count("C001") == 0)
        if (auto& abertura = efd_.Bloco_C.New<TRegistroC001>(); SemRegistros(abertura))
            abertura.IND_MOV = TVEVaIndMov::imSemDados;
    efd_.WriteBloco_C(true);
}

/// Writes block C once a hundred documents have gathered in it, so that a month's registers are never all held.
void TSPED_EFD::Escoa()
{
    constexpr int documentosPorPassada = 100;
    if (++documentosNaoEscritos_ < documentosPorPassada)
        return;
    documentosNaoEscritos_ = 0;
    efd_.WriteBloco_C(false);
}

void TSPED_EFD::Nota(const Documento& documento)
{
    if (documento.DeclaradoSemValores()) {
        NotaSemValores(documento);
        return;
    }
    auto& nota = efd_.Bloco_C.New<TRegistroC100>();
    PreencheNota(nota, documento, escrituracao_.opcoes.verificaSTIPI);
    if (documento.Entrada() || !documento.NFCe())
        nota.COD_PART = CodigoDoParticipante(documento);

    const Currency divisor = documento.Entrada() ? documento.total : documento.valor;
    const double indice = escrituracao_.opcoes.indiceDeDespesas ? IndiceDeDespesas(documento, divisor) : 1;
    if (documento.chave.isEmpty() || nota.IND_EMIT == TVEVaIndEmit::edTerceiros)
        ItensDaNota(nota, documento, indice);
    AnaliticoDaNota(nota, documento, indice);
}

/// Without participant, dates, values, items or analytic lines, and outside the assessment. An unused number has no
/// key.
void TSPED_EFD::NotaSemValores(const Documento& documento)
{
    auto& nota = efd_.Bloco_C.New<TRegistroC100>();
    PreencheNotaSemValores(nota, documento);
}

void TSPED_EFD::ItensDaNota(TRegistroC100& nota, const Documento& documento, double indice)
{
    int numero = 0;
    for (const Item& item : SomaPor(ItensDe(documento), PorProdutoETributos)) {
        auto& linha = nota.RegistroC170.New();
        PreencheItemDaNota(linha, ++numero, item, indice, escrituracao_.opcoes.verificaSTIPI);
        linha.COD_ITEM = cadastros_.DeclaraItem(item);
        linha.CST_ICMS = item.icms.cst;
        linha.CST_IPI = SituacaoDoIpi(item);
        linha.CST_PIS = SituacaoDePisCofins(item, item.pis);
        linha.ALIQ_PIS_PERC = item.pis.aliquota;
        linha.CST_COFINS = SituacaoDePisCofins(item, item.cofins);
        linha.ALIQ_COFINS_PERC = item.cofins.aliquota;

        if (documento.Entrada() && item.produto->combustivel) {
            auto& armazenamento = linha.RegistroC171.New();
            armazenamento.NUM_TANQUE = tanqueDoProduto_.value(item.produto->id);
            armazenamento.QTDE = item.quantidade;
        }
    }
}

/// Each line takes its items' whole share of the document, so that the lines add up to C100, whose ICMS is theirs.
void TSPED_EFD::AnaliticoDaNota(TRegistroC100& nota, const Documento& documento, double indice)
{
    const bool comImpostosDoDocumento = !escrituracao_.opcoes.verificaSTIPI;
    nota.VL_BC_ICMS = nota.VL_ICMS = Currency();
    for (const Item& soma : SomaPor(ItensDe(documento), PorTributacao)) {
        ConfereCfop(soma.cfop, DoDocumento(documento));
        auto& linha = nota.RegistroC190.New();
        linha.CST_ICMS = soma.icms.cst;
        linha.CFOP = soma.cfop;
        linha.VL_OPR = soma.Operacao(comImpostosDoDocumento);
        linha.ALIQ_ICMS = soma.icms.aliquota;
        linha.VL_BC_ICMS = EmCentavos(soma.icms.base * indice);
        linha.VL_ICMS = EmCentavos(soma.icms.valor * indice);
        linha.VL_BC_ICMS_ST = soma.BaseSt(comImpostosDoDocumento);
        linha.VL_ICMS_ST = soma.St(comImpostosDoDocumento);
        linha.VL_IPI = soma.Ipi(comImpostosDoDocumento);
        nota.VL_BC_ICMS += linha.VL_BC_ICMS;
        nota.VL_ICMS += linha.VL_ICMS;
        Apura(linha.VL_ICMS, !documento.Entrada());
        ApuraSubstituicao(documento, soma.cfop, linha.VL_ICMS_ST);
    }
}

/// E110 adds up the ICMS of the analytic lines as they are written: an exit's is a debit, an entry's a credit. A
/// company of the Simples Nacional neither charges nor credits it.
void TSPED_EFD::Apura(Currency icms, bool saida)
{
    if (escrituracao_.movimento.SimplesNacional())
        return;
    (saida ? debitos_ : creditos_) += EmCentavos(icms);
}

/// E210 takes the ST of the analytic lines by the state that it concerns, the company's for an operation within it
/// (CFOP 1 or 5) and the participant's for one with another: an exit's is retained, a return's is given back. The ST
/// paid on goods bought for resale is no credit of the buyer's.
void TSPED_EFD::ApuraSubstituicao(const Documento& documento, const QString& cfop, Currency st)
{
    static const QStringList devolucoes{"1410", "1411", "1414", "1415", "1660", "1661", "1662",
                                        "2410", "2411", "2414", "2415", "2660", "2661", "2662"};
    if (st == 0 || cfop.isEmpty() || escrituracao_.movimento.SimplesNacional())
        return;
    const QChar operacao = cfop.front();
    const bool noEstado = operacao == u'1' || operacao == u'5';
    const QString uf = noEstado ? escrituracao_.empresa["UF"].Text() : documento.participante.uf;
    if (!documento.Entrada() && (operacao == u'5' || operacao == u'6'))
        substituicaoPorUf_[uf].retido += EmCentavos(st);
    else if (documento.Entrada() && devolucoes.contains(cfop))
        substituicaoPorUf_[uf].devolvido += EmCentavos(st);
}

} // namespace velvora::fiscal::icms_ipi
