/*
 * Turns a note and the print options into the finished texts and amounts that the drawing code,
 * such as DesenharBobina, puts on paper. The constructor first makes its own copy of the note
 * through ComTextosDoLeiaute, and the Carrega functions then read that copy and fill one part
 * each. The parameters take two steps, as PreencherProtocolo completes what CarregaParametros
 * began. Items, form of payment and instalments follow in the constructor's body, because they
 * depend on the model and on the layout's options.
 */
#include "dfe/nfe/print/dados_do_danfe.h"

#include "base/datas.h"
#include "base/documentos/formatar.h"
#include "base/juntar.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/print/comum.h"
#include "dfe/nfe/print/textos_do_leiaute.h"

namespace velvora::nfe {
namespace {

constexpr const char* kSemAutorizacao = "NFe sem Autorização de Uso da SEFAZ";
constexpr const char* kProtocoloDeAutorizacao = "PROTOCOLO DE AUTORIZAÇÃO DE USO";
constexpr int kEventoRegistrado = 135;

// True for 110 and for 301 up to and including 303; 300 and 304 are outside.
bool Denegada(int cStat)
{
    return cStat == 110 || (cStat >= 301 && cStat <= 303);
}

// Gives the large message about the note's state, and the first test that matches decides. The
// environment comes first, so a test note is marked as having no fiscal value whatever else is
// true of it.
QString SituacaoDaNota(const TNFe& nota, const OpcoesDoDANFE& opcoes)
{
    const TdfeTipoEmissao emissao = nota.Ide.tpEmis;
    const TProcNFe& protocolo = nota.procNFe;
    const bool cancelada = CstatCancelada(protocolo.cStat) || protocolo.cStat == kEventoRegistrado;

    if (nota.Ide.tpAmb == taHomologacao) {
        QString semValor = "NFe sem Valor Fiscal - HOMOLOGAÇÃO";
        // These two emission types get the plain text; the others also say that the note is in
        // contingency, and whether it was cancelled.
        if (emissao == teNormal || emissao == teOffLine)
            return semValor;
        return semValor + (cancelada ? "\nNFe em Contingência - CANCELADA" : "\nNFe em Contingência");
    }
    // In production the remaining emission types get no message, whatever their status.
    if (emissao != teNormal && emissao != teSCAN && emissao != teDPEC && emissao != teOffLine)
        return {};
    // The option is enough by itself, while a cancelled status also needs a protocol number to
    // back it.
    if (opcoes.NFeCancelada || (cancelada && !protocolo.nProt.isEmpty()))
        return "NFe Cancelada";
    if (Denegada(protocolo.cStat))
        return "NFe denegada pelo Fisco";
    // A protocol from either the options or the note is enough to pass.
    if (opcoes.ProtocoloNFe.isEmpty() && protocolo.nProt.isEmpty())
        return kSemAutorizacao;
    return nota.Ide.tpImp == tiSimplificado ? "EMISSÃO NORMAL" : "";
}

QString TituloDoProtocolo(const TNFe& nota, const OpcoesDoDANFE& opcoes)
{
    if (opcoes.NFeCancelada || CstatCancelada(nota.procNFe.cStat))
        return "PROTOCOLO DE HOMOLOGAÇÃO DO CANCELAMENTO";
    return Denegada(nota.procNFe.cStat) ? "PROTOCOLO DE DENEGAÇÃO DE USO" : kProtocoloDeAutorizacao;
}

// Chooses title and value by emission type, writing through references into parametros. It has to
// run after the other parameters are set, since the first case clears one of them.
void PreencherProtocolo(ParametrosDoDANFE& parametros, const TNFe& nota, const OpcoesDoDANFE& opcoes)
{
    QString& titulo = parametros.Contingencia_Descricao;
    QString& valor = parametros.Contingencia_Valor;
    const bool temProtocolo = !nota.procNFe.nProt.isEmpty();
    switch (nota.Ide.tpEmis) {
    case teContingencia:
    case teFSDA:
        // Both types print a second key made for contingency in place of a protocol. The hint
        // about consulting the portal is removed for them.
        parametros.Contingencia_ID = GerarChaveContingencia(nota);
        parametros.ConsultaAutenticidade.clear();
        titulo = "DADOS DA NF-E";
        valor = FormatarChaveAcesso(parametros.Contingencia_ID);
        break;
    case teDPEC:
        titulo = temProtocolo ? kProtocoloDeAutorizacao : "NÚMERO DE REGISTRO DPEC";
        // The note's own protocol wins here, and the one from the options serves as the
        // registration number only without it. In the default case the options win.
        valor = temProtocolo ? ProtocoloComData(nota) : opcoes.ProtocoloNFe;
        break;
    case teOffLine: valor = ProtocoloComData(nota); break;
    default:
        titulo = TituloDoProtocolo(nota, opcoes);
        // The value is first taken from the note, or says that there is no authorization, and is
        // then replaced if the options name a protocol.
        valor = temProtocolo ? ProtocoloComData(nota) : QString(kSemAutorizacao);
        if (!opcoes.ProtocoloNFe.isEmpty())
            valor = opcoes.ProtocoloNFe;
    }
}

// Empty unless the option asks for the summary. A text supplied in the options replaces the
// composed one entirely.
QString ResumoDoCanhoto(const TNFe& nota, const OpcoesDoDANFE& opcoes)
{
    if (!opcoes.ExibirResumoCanhoto)
        return {};
    if (!opcoes.ExibirResumoCanhoto_Texto.isEmpty())
        return opcoes.ExibirResumoCanhoto_Texto;
    return "Emissão: " + FormatarData(nota.Ide.dEmi.date()) + "  Dest/Reme: " + nota.Dest.xNome +
           "  Valor Total: " + FormatarMilhar(nota.Total.ICMSTot.vNF);
}

ParametrosDoDANFE CarregaParametros(const TNFe& nota, const Impressao& opcoes)
{
    const OpcoesDoDANFE& comuns = opcoes.comuns;
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new one has to go in its declared place.
    ParametrosDoDANFE parametros{
        .ResumoCanhoto = ResumoDoCanhoto(nota, comuns),
        .Mensagem0 = Juntar({SituacaoDaNota(nota, comuns), opcoes.retrato.MarcaDaguaMSG}, "\n"),
        .ConsultaAutenticidade = "Consulta de autenticidade no portal nacional da NF-e\n"
                                 "www.nfe.fazenda.gov.br/portal ou no site da Sefaz autorizadora",
        .Sistema = Credito(comuns),
        .Usuario = comuns.Usuario.isEmpty() ? QString() : " - " + comuns.Usuario,
        .DescricaoViaEstabelec = comuns.ViaConsumidor ? "Via Consumidor" : "Via Estabelecimento",
        .LogoCarregado = CarregarLogo(comuns),
    };
    PreencherProtocolo(parametros, nota, comuns);
    return parametros;
}

IdentificacaoDoDANFE CarregaIdentificacao(const TNFe& nota)
{
    const TIde& ide = nota.Ide;
    // Up to version 2.0 the time of departure has a field of its own; later it is part of dSaiEnt.
    // A time that was never set counts as zero milliseconds, so both it and exact midnight are
    // printed as blank.
    const QTime saida = nota.infNFe.Versao <= 2.0 ? ide.hSaiEnt : ide.dSaiEnt.time();
    return {.Id = nota.infNFe.Chave(),
            .Chave = FormatarChaveAcesso(nota.infNFe.Chave()),
            .NNF = FormatarNumeroDocumentoFiscal(QString::number(ide.nNF)),
            .Serie = QString::number(ide.serie),
            .DEmi = ide.modelo == kModeloNFCe ? FormatarDataHora(ide.dEmi) : FormatarData(ide.dEmi.date()),
            .DSaiEnt = FormatarData(ide.dSaiEnt.date()),
            .HoraSaida = saida.msecsSinceStartOfDay() == 0 ? QString() : FormatarHora(saida)};
}

EmitenteDoDANFE CarregaEmitente(const TEmit& emit, const OpcoesDoDANFE& opcoes)
{
    const TEndereco& endereco = emit.EnderEmit;
    // The complement is trimmed before joining, so one made of blanks alone reaches Juntar as an
    // empty string.
    const QString local = Juntar({Juntar({endereco.xLgr, endereco.nro, endereco.xCpl.trimmed()}, ", "),
                                  endereco.xBairro, MaiusculoSemAcento(endereco.xMun), endereco.UF},
                                 " - ");
    // The fax comes from the options, as do the site and the e-mail below, and brings its own
    // separator so that nothing is left over when it is missing.
    const QString fax = opcoes.Fax.trimmed().isEmpty() ? QString() : " - FAX: " + FormatarFone(opcoes.Fax);
    const QString contato = "Fone: " + FormatarFone(endereco.fone) + fax + " - CEP: " + FormatarCEP(endereco.CEP);
    return {.CNPJ = FormatarCNPJouCPF(emit.CNPJCPF),
            .XNome = opcoes.ManterNomeImpresso(emit.xNome, emit.xFant),
            .DADOS_ENDERECO = Juntar({local, contato, opcoes.Site.trimmed(), opcoes.Email.trimmed()}, "\n"),
            .DESCR_CST = emit.CRT == crtSimplesNacional ? "CSOSN" : "CST"};
}

// The first line identifies the consumer and the address follows. A foreign identification wins
// over CNPJ or CPF, and without either the default line stays.
QString TextoDoConsumidor(const TDest& dest, const QString& documento)
{
    QStringList linhas{kConsumidorNaoIdentificado};
    if (!dest.idEstrangeiro.isEmpty())
        linhas = {"ESTRANGEIRO: " + documento + ' ' + dest.xNome};
    else if (!documento.isEmpty())
        linhas = {(dest.CNPJCPF.size() == kDigitosDoCpf ? "CPF: " : "CNPJ: ") + documento + ' ' + dest.xNome};

    const TEndereco& endereco = dest.EnderDest;
    if (!endereco.xLgr.trimmed().isEmpty())
        linhas << endereco.xLgr.trimmed() + ", " + endereco.nro.trimmed();
    linhas << endereco.xCpl.trimmed();
    if (!endereco.xMun.trimmed().isEmpty())
        linhas << endereco.xBairro.trimmed() + " - " + MaiusculoSemAcento(endereco.xMun) + '/' + endereco.UF;
    return Juntar(linhas, "\n");
}

DestinatarioDoDANFE CarregaDestinatario(const TNFe& nota)
{
    const TDest& dest = nota.Dest;
    // The same choice as in TextoDoConsumidor, which relies on it: a foreign document is passed on
    // unformatted. The consumer's text is made for an NFC-e alone.
    const QString documento = dest.idEstrangeiro.isEmpty() ? FormatarCNPJouCPF(dest.CNPJCPF) : dest.idEstrangeiro;
    return {documento, nota.Ide.modelo == kModeloNFCe ? TextoDoConsumidor(dest, documento) : QString()};
}

// A custom percentage is returned as given. Otherwise the taxes are related to the note's total
// or, for the other setting, to the value of the products.
double CalculaPercentualTributos(const TICMSTot& total, const OpcoesDoRetrato& opcoes)
{
    if (opcoes.TributosPercentual == ptPersonalizado)
        return opcoes.TributosPercentualPersonalizado;
    return Percentual(total.vTotTrib, (opcoes.TributosPercentual == ptValorNF ? total.vNF : total.vProd).ToDouble());
}

CalculoDoImposto CarregaCalculoImposto(const TICMSTot& total, const Impressao& opcoes, Currency troco)
{
    const QString& fonte = opcoes.retrato.TributosFonte;
    // Products of 100, a discount of 10 and other charges of 5 give 95 to pay. The amount paid
    // adds the change to the note's total, so 95 with change of 5 gives 100.
    return {.VTribPerc = CalculaPercentualTributos(total, opcoes.retrato),
            .VTribFonte = fonte.isEmpty() ? QString() : "(Fonte: " + fonte + ')',
            .ValorApagar = total.vProd - total.vDesc + total.vOutro,
            .vTotPago = total.vNF + troco};
}

std::vector<PagamentoDoDANFE> CarregaPagamento(const TNFe& nota, Currency troco)
{
    std::vector<PagamentoDoDANFE> linhas;
    for (const Tpag& pagamento : nota.pag)
        linhas.push_back({FormaPagamentoToDescricao(pagamento.tPag), pagamento.vPag});
    // The change goes in as a last row, so a form that loops over the payments prints it without a
    // case of its own.
    if (troco > 0)
        linhas.push_back({"Troco R$", troco});
    return linhas;
}

// Writes each field as "name: text;" and puts the free text last. A field "Pedido" with "12" and
// the text "Frágil" give "Pedido: 12;Frágil", which ComQuebras later splits into two lines.
QString Observacoes(const std::vector<TObs>& campos, const QString& texto)
{
    QString observacoes;
    for (const TObs& campo : campos)
        observacoes += campo.xCampo + ": " + campo.xTexto + ';';
    return observacoes + texto;
}

QString AvisoDeContingencia(const TIde& ide)
{
    if (ide.tpEmis == teNormal)
        return {};
    if (ide.tpEmis != teDPEC)
        return "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS";
    // The semicolons are meant for ComQuebras in CarregaInformacoesAdicionais and come out as line
    // breaks, so start and reason stand on lines of their own.
    return "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL;"
           "DATA/HORA INÍCIO: " +
           FormatarDataHora(ide.dhCont) + ";MOTIVO CONTINGÊNCIA: " + ide.xJust;
}

QString CarregaInformacoesAdicionais(const TNFe& nota)
{
    const TInfAdic& adicionais = nota.InfAdic;
    const QStringList partes{Observacoes(adicionais.obsFisco, adicionais.infAdFisco),
                             Observacoes(adicionais.obsCont, adicionais.infCpl), AvisoDeContingencia(nota.Ide)};
    // Joined with ";" before the replacement, so the separators between the parts become line
    // breaks together with those inside the texts.
    return ApararDireita(ComQuebras(Juntar(partes, ";")));
}

} // namespace

QString MaiusculoSemAcento(const QString& nome)
{
    QString impresso;
    for (const QChar c : TirarAcentos(nome)) {
        // What is still outside ASCII once the accents are gone becomes a space, which keeps words
        // apart. ASCII signs other than the apostrophe and the hyphen vanish: "Sta. Rosa" gives
        // "STA ROSA".
        if (c.unicode() > 127)
            impresso += ' ';
        else if (c.isLetterOrNumber() || c == ' ' || c == '\'' || c == '-')
            impresso += c.toUpper();
    }
    return impresso;
}

// Members are initialized in the order of their declaration, so nota must be declared before the
// parts that are loaded from it. CalculoImposto and Pagamento work out the change from the same
// arguments, which keeps the total paid in step with the row for the change.
DadosDoDANFE::DadosDoDANFE(const TNFe& original, const Impressao& opcoes)
    : nota(ComTextosDoLeiaute(original)), opcoes(opcoes), Parametros(CarregaParametros(nota, opcoes)),
      Identificacao(CarregaIdentificacao(nota)), Emitente(CarregaEmitente(nota.Emit, opcoes.comuns)),
      Destinatario(CarregaDestinatario(nota)),
      CalculoImposto(CarregaCalculoImposto(nota.Total.ICMSTot, opcoes, Troco(nota, opcoes.comuns.vTroco))),
      Pagamento(CarregaPagamento(nota, Troco(nota, opcoes.comuns.vTroco))), OBS(CarregaInformacoesAdicionais(nota))
{
    // An NFC-e printed without detail leaves DadosProdutos empty. Otherwise it has one entry per
    // item in the order of Det, and Itens in the roll layout counts on that.
    if (nota.Ide.modelo != kModeloNFCe || opcoes.retrato.Detalhado) {
        for (const TDet& item : nota.Det)
            DadosProdutos.emplace_back(nota, item, opcoes);
    }

    const TdfeIndicadorPagamento forma = nota.IndicadorDePagamento();
    // The indicator is used as an index, so the three texts must stay in the order of the enum's
    // values; at() throws for a value beyond them.
    if (opcoes.retrato.ExibeCampoFatura)
        FormaDaFatura = std::array{"PAGAMENTO À VISTA", "PAGAMENTO À PRAZO", "OUTROS"}.at(forma);
    // The instalments are left out in one case: the invoice field is shown and the payment is in
    // cash, so that the field's text already says it all.
    if (!opcoes.retrato.ExibeCampoFatura || forma != ipVista)
        Duplicatas = nota.Cobr.Dup;
}

} // namespace velvora::nfe
