/*
 * Generates a SEF2 file from the company's purchases and orders in a period. GeraSEF2 sorts the
 * documents into entries, exits and freight bills, checks their CFOPs, fills the tables of
 * participants, items and natures, and then writes the documents themselves. The requested content
 * decides the route: Lanca and LancaTransporte make fiscal entries in block E, while Extrai makes
 * document extracts in block C. IdentificaNota and Identifica give these records their common
 * heading, and the file is saved after all of them are in place.
 */
#include "fiscal/sef2/geracao.h"

#include "base/texto.h"
#include "fiscal/efd/agrupamento.h"
#include "fiscal/efd/regras.h"
#include "fiscal/empresa/empresa_do_arquivo.h"
#include "sped/sef2/sef2.h"

#include <map>

namespace velvora::fiscal {
namespace {

using namespace sped::sef2;

/// What tells purchases from sales.
struct Operacao {
    TIndiceOperacao sentido;
    TIndiceEmissao emissao;
    const char *natureza, *descricao, *cop;
};

// The same codes go into table 0400 and into the documents, so a nature used by a record is always
// one that the table declares.
constexpr Operacao kCompras{SefioEntrada, SefieTerceiros, "1102", "ENTRADA DE MERCADORIAS", "EA10"};
constexpr Operacao kVendas{SefioSaida, SefiePropria, "5102", "SAIDA DE MERCADORIAS", "SP10"};

/// The documents of one operation, as the company's reckoning of the period gives them.
struct Lancamentos {
    const Operacao& operacao;
    // Points into the lists that GeraSEF2 holds, which must stay alive and unchanged while these
    // are in use.
    std::vector<const Documento*> documentos;
};

QString Digitos(const Value& valor)
{
    return SomenteNumeros(valor.Text());
}

void DeclaraEmpresa(sped::TVEVaSPED& bloco, const Row& empresa, const PedidoDeSEF2& pedido)
{
    auto& contribuinte = bloco.New<TRegistroSEF0000>();
    contribuinte.NOME_EMPR = empresa["RAZAO_SOCIAL"].Text();
    contribuinte.CNPJ = Digitos(empresa["CNPJ_CPF"]);
    contribuinte.UF = empresa["UF"].Text();
    contribuinte.IE = empresa["INSCRICAO_RG"].Text();
    contribuinte.COD_MUN = empresa["COD_MUNICIPIO"].Text();
    contribuinte.IM = empresa["INSC_MUNIC"].Text();
    contribuinte.SUFRAMA = empresa["COD_SUFRAMA"].Text();
    contribuinte.FANTASIA = empresa["FANTASIA"].Text();
    contribuinte.NIRE = empresa["NIRE"].Text();
    contribuinte.PAIS = "1058";
    contribuinte.COD_FIN = pedido.finalidade;
    contribuinte.COD_CTD = pedido.conteudo == aSEF ? caLancOpResultFiscal : caExtratodocfiscais;

    auto& responsavel = bloco.New<TRegistroSEF0005>();
    responsavel.NOME_RESP = empresa["NOME_RESP"].Text();
    // A code outside the range of the enumeration is not cast, and the field keeps its initial
    // value.
    if (const int qualificacao = empresa["COD_ASSIN"].Int(); qualificacao >= qaDiretor && qualificacao <= qaOutros)
        responsavel.COD_ASSIN = TSEFIIQualiAssinante(qualificacao);
    responsavel.CPF_RESP = Digitos(empresa["CPF_RESP"]);
    responsavel.CEP = Digitos(empresa["CEP_RESP"]);
    responsavel.ENDERECO = empresa["END_RESP"].Text();
    responsavel.NUM = empresa["NUM_RESP"].Text();
    responsavel.COMPL = empresa["COMPL_RESP"].Text();
    responsavel.BAIRRO = empresa["BAIRRO_RESP"].Text();
    responsavel.FONE = empresa["FONE_RESP"].Text();
    responsavel.FAX = empresa["FAX_RESP"].Text();
    responsavel.EMAIL = empresa["EMAIL_RESP"].Text();

    // This record accompanies the fiscal entries alone; an extract of documents goes without it.
    if (pedido.conteudo == aSEF)
        bloco.New<TRegistroSEF0025>();
}

void DeclaraContador(TRegistroSEF0100& registro, const Row& contador)
{
    registro.NOME = contador["CONTABILIDADE"].Text();
    registro.COD_ASSIN = qaContador;
    registro.CNPJ = Digitos(contador["CNPJ"]);
    registro.CRC = contador["CRC_CONTADOR"].Text();
    registro.CEP = Digitos(contador["CEP"]);
    registro.ENDERECO = contador["ENDERECO"].Text();
    registro.NUM = contador["END_NUM"].Text();
    registro.COMPL = contador["END_COMPL"].Text();
    registro.BAIRRO = contador["BAIRRO"].Text();
    registro.UF = contador["UF"].Text();
    // QString::toInt answers 0 when there are no digits, so a blank city code becomes 0.
    registro.COD_MUN = Digitos(contador["COD_MUNICIPIO"]).toInt();
    registro.FONE = contador["FONE"].Text();
    registro.FAX = contador["FAX"].Text();
    registro.EMAIL = contador["EMAIL"].Text();
}

void DeclaraParticipante(TRegistroSEF0001& tabelas, const Participante& contato)
{
    // The same participant turns up in many documents but enters the table once, with the details
    // of the first. One without a code cannot be referred to and is not declared.
    if (contato.codigo.isEmpty() || tabelas.Registro0150.LocalizaRegistro(contato.codigo))
        return;
    auto& participante = tabelas.Registro0150.New();
    participante.COD_PART = contato.codigo;
    participante.NOME = contato.nome;
    participante.COD_PAIS = "1058";
    // More than 11 digits is taken for a CNPJ, anything else for a CPF: 14 digits go to the first
    // field, 11 to the second.
    const QString inscricao = SomenteNumeros(contato.cnpjCpf);
    (inscricao.size() > 11 ? participante.CNPJ : participante.CPF) = inscricao;
    participante.UF = contato.uf;
    participante.IE = contato.inscricao;
    participante.COD_MUN = SomenteNumeros(contato.municipio.Text()).toInt();
}

void DeclaraItem(TRegistroSEF0001& tabelas, const Item& item)
{
    // The product's id is the item's code here and in ExtraiItem, and the two must agree for the
    // extract to find its item in the table.
    const QString codigo = QString::number(item.produto->id);
    if (tabelas.Registro0200.LocalizaRegistro(codigo))
        return;
    auto& registro = tabelas.Registro0200.New();
    registro.COD_ITEM = codigo;
    registro.DESCR_ITEM = item.descricao;
    // The genre is the first two digits of the NCM: "22030000" gives "22".
    registro.COD_GEN = SomenteNumeros(item.produto->ncm).left(2);
}

/// A document's model, as its access key says, and its series and number. Without a key, a coupon is one of a fiscal
/// printer numbered by its CCF, and any other document a note of model 01 under its own series.
struct Identidade {
    TSEFIIDocFiscalReferenciado modelo;
    QString serie;
    int numero;
};

Identidade IdentidadeDe(const Documento& documento)
{
    if (!documento.chave.isEmpty()) {
        // Looks the key's model up among the codes of the enumeration. An unknown one stops the
        // whole generation, and the message carries the key so that the user can find the
        // document.
        const auto modelo = ValorDe(Codigos(TSEFIIDocFiscalReferenciado{}), documento.ModeloDaChave());
        if (!modelo)
            throw Recusa(QString("A chave de acesso %1 é de um modelo de documento que o SEF2 não conhece.")
                             .arg(documento.chave));
        return {*modelo, documento.SerieDaChave(), NumeroDaNota(documento).toInt()};
    }
    // A coupon that has a number of its own does not come in here; it is identified by series and
    // number below.
    if (documento.Cupom() && documento.numero.IsBlank())
        return {SrefCCF, QString(), documento.ccf};
    return {SrefNF, documento.serie.trimmed(), NumeroDaNota(documento).toInt()};
}

/// In the file's own table of situations: a cancelled operation is 90, a denied note 80 and an unused number 81.
TCodigoSituacao SituacaoDe(const Documento& documento)
{
    // A document declared with values is normal, whatever else the authority's situation says.
    if (!documento.DeclaradoSemValores())
        return SefcsEmissaonormal;
    switch (documento.SituacaoNaAutoridade()) {
    case Situacao::Denegado: return SefcsAutorizadenegada;
    case Situacao::Inutilizado: return SefcsNumerainutilizada;
    default: return SefcsOperacancelada;
    }
}

/// The fields that an entry (E020, E120) and an extracted document (C020) have in common. A document declared with no
/// values names no participant.
void Identifica(auto& registro, const Operacao& operacao, const Documento& documento)
{
    registro.IND_OPER = operacao.sentido;
    registro.IND_EMIT = operacao.emissao;
    registro.COD_SIT = SituacaoDe(documento);
    if (!documento.DeclaradoSemValores())
        registro.COD_PART = documento.participante.codigo;
    // The identity comes from one place, so model, series and number agree with each other. It can
    // throw, which ends the generation.
    const Identidade identidade = IdentidadeDe(documento);
    registro.COD_MOD = identidade.modelo;
    registro.SER = identidade.serie;
    registro.NUM_DOC = identidade.numero;
    // Without a valid date of issue, the document's own date stands in for it.
    registro.DT_EMIS = documento.emissao.isValid() ? documento.emissao : documento.data;
    registro.DT_DOC = documento.data;
    registro.IND_PGTO = SefipAVista;
}

void IdentificaNota(auto& registro, const Operacao& operacao, const Documento& documento)
{
    // Adds what E020 and C020 share beyond the heading. The freight record calls Identifica
    // directly, since its key goes into CHV_CTE and it carries no nature.
    Identifica(registro, operacao, documento);
    // An unused number goes out without an access key, even if the document has one.
    if (documento.SituacaoNaAutoridade() != Situacao::Inutilizado)
        registro.CHV_NFE = documento.chave;
    registro.COD_NAT = operacao.natureza;
}

bool Isenta(const QString& cst)
{
    static const QStringList isentas{"20", "30", "40", "41", "70"};
    // Just the last two digits matter, the first being the origin of the goods: "020" and "120"
    // both count as "20".
    return isentas.contains(cst.right(2));
}

auto PorCfopEAliquota(const Item& item)
{
    // The key separates rates within a CFOP: items of 5102 at 18% and at 12% make two parts. The
    // tuple holds references, so it must not outlive the item.
    return std::tie(item.cfop, item.icms.aliquota);
}

/// Each CFOP and rate takes its items' whole share of the document, so that the entry is the sum of its parts.
void Lanca(sped::TVEVaSPED& blocoE, const Operacao& operacao, const Documento& documento)
{
    auto& lancamento = blocoE.New<TRegistroSEFE020>();
    IdentificaNota(lancamento, operacao, documento);
    lancamento.COP = operacao.cop;
    lancamento.NUM_LCTO = "0";
    // A document without values ends here, with its heading and no parts.
    if (documento.DeclaradoSemValores())
        return;
    for (const Item& soma : SomaPor(ItensDe(documento), PorCfopEAliquota)) {
        auto& parcela = lancamento.RegistroE025.New();
        parcela.CFOP = soma.cfop;
        parcela.ALIQ_ICMS = soma.icms.aliquota;
        parcela.VL_CONT_P = soma.Operacao(true);
        parcela.VL_BC_ICMS_P = soma.icms.base;
        parcela.VL_ICMS_P = soma.icms.valor;
        parcela.VL_BC_ST_P = soma.BaseSt(true);
        parcela.VL_ICMS_ST_P = soma.St(true);
        parcela.VL_BC_IPI_P = soma.ipi.base;
        parcela.VL_IPI_P = soma.Ipi(true);
        // What neither the ICMS base, the ST nor the IPI explains. With 118 in all, a base of 100,
        // no ST and 10 of IPI, 8 is left. It goes to the exempt or to the other operations
        // according to the CST, and is never below zero.
        const Currency semIcms =
            std::max(parcela.VL_CONT_P - parcela.VL_BC_ICMS_P - parcela.VL_ICMS_ST_P - parcela.VL_IPI_P, Currency());
        (Isenta(soma.icms.cst) ? parcela.VL_ISNT_ICMS_P : parcela.VL_OUT_ICMS_P) = semIcms;

        // The totals are built from the very parts just filled, so no separate sum of the document
        // can disagree with them.
        lancamento.VL_CONT += parcela.VL_CONT_P;
        lancamento.VL_BC_ICMS += parcela.VL_BC_ICMS_P;
        lancamento.VL_ICMS += parcela.VL_ICMS_P;
        lancamento.VL_ICMS_ST += parcela.VL_ICMS_ST_P;
        lancamento.VL_ISNT_ICMS += parcela.VL_ISNT_ICMS_P;
        lancamento.VL_OUT_ICMS += parcela.VL_OUT_ICMS_P;
        lancamento.VL_BC_IPI += parcela.VL_BC_IPI_P;
        lancamento.VL_IPI += parcela.VL_IPI_P;
    }
}

void ExtraiItem(TRegistroSEFC020& extrato, const Item& linha)
{
    auto& item = extrato.RegistroC300.New();
    // The count already includes the record just created, so the numbering starts at 1.
    item.NUM_ITEM = extrato.RegistroC300.Count();
    item.COD_ITEM = QString::number(linha.produto->id);
    // The unit on the document comes first, and the one in the product's register fills in when it
    // is blank.
    item.UNID = linha.unidade.isEmpty() ? linha.produto->unidade : linha.unidade;
    item.QTD = Currency(linha.quantidade);
    // A quantity of zero or less would spoil the division, so the gross value itself is then the
    // unit price.
    item.VL_UNIT = linha.quantidade > 0 ? linha.bruto / linha.quantidade : linha.bruto;
    item.VL_DESC_I = linha.Desconto();
    item.VL_ITEM = linha.Mercadoria() - linha.Desconto();
    item.COD_NCM = linha.produto->ncm;
    item.CST = linha.icms.cst;
    item.CFOP = SomenteNumeros(linha.cfop).toInt();
    item.VL_BC_ICMS_I = linha.icms.base;
    item.ALIQ_ICMS = linha.icms.aliquota;
    item.VL_ICMS_I = linha.icms.valor;
    item.VL_BC_ST_I = linha.BaseSt(true);
    item.ALIQ_ST = linha.st.aliquota;
    item.VL_ICMS_ST_I = linha.St(true);
    item.VL_BC_IPI = linha.ipi.base;
    item.ALIQ_IPI = linha.ipi.aliquota;
    item.VL_IPI_I = linha.Ipi(true);
}

void Extrai(sped::TVEVaSPED& blocoC, const Operacao& operacao, const Documento& documento)
{
    auto& extrato = blocoC.New<TRegistroSEFC020>();
    IdentificaNota(extrato, operacao, documento);
    if (documento.DeclaradoSemValores())
        return;
    // One sum over the items supplies most of the header; the surcharge and the ISS come from the
    // document.
    const Item totais = TotaisDe(documento);
    extrato.VL_DOC = totais.Operacao(true);
    extrato.VL_DESC = totais.Desconto();
    // A negative surcharge counts as zero.
    extrato.VL_ACMO = std::max(documento.acrescimo, Currency());
    extrato.VL_MERC = totais.Mercadoria();
    extrato.VL_FRT = totais.rateio.frete;
    extrato.VL_SEG = totais.rateio.seguro;
    // The surcharge has a field of its own, so it is taken out of the other expenses: 15 of these
    // with a surcharge of 5 leaves 10.
    extrato.VL_OUT_DA = totais.rateio.outros - extrato.VL_ACMO;
    extrato.VL_OP_ISS = documento.iss.valor;
    extrato.VL_BC_ICMS = totais.icms.base;
    extrato.VL_ICMS = totais.icms.valor;
    extrato.VL_BC_ST = totais.BaseSt(true);
    extrato.VL_ICMS_ST = totais.St(true);
    extrato.VL_IPI = totais.Ipi(true);
    for (const Item* item : ItensDe(documento))
        ExtraiItem(extrato, *item);
}

/// A freight bill: its whole value is the service, under the acquisition of transport's CFOP.
void LancaTransporte(sped::TVEVaSPED& blocoE, const Documento& compra)
{
    // The document must have its transport data. GeraSEF2 sees to that by sending here just the
    // purchases that it put among the freight bills.
    const Transporte& transporte = *compra.transporte;
    auto& lancamento = blocoE.New<TRegistroSEFE120>();
    Identifica(lancamento, kCompras, compra);
    lancamento.COD_MUN_SERV = SomenteNumeros(compra.participante.municipio.Text()).toInt();
    lancamento.CHV_CTE = compra.chave;
    lancamento.COP = kCompras.cop;
    lancamento.NUM_LCTO = "0";
    lancamento.VL_CONT = transporte.valor;
    lancamento.CFOP = transporte.cfop.toInt();
    lancamento.VL_BC_ICMS = transporte.base;
    lancamento.AL_ICMS = transporte.aliquota;
    lancamento.VL_ICMS = transporte.icms;
    (transporte.icms == 0 ? lancamento.VL_OUT_ICMS : lancamento.VL_ISNT_ICMS) =
        transporte.icms == 0 ? transporte.valor : transporte.reducao;
}

} // namespace

void GeraSEF2(Connection& db, const Relogio& relogio, const PedidoDeSEF2& pedido, const PerfilSEF2& perfil,
              const Progresso& progresso)
{
    const Row empresa = db.SelectRow("select * from empresa where id = :id", {{"id", pedido.empresa}});
    if (!empresa.Exists())
        throw Recusa("O Código da empresa informado é inválido!");
    // The company is checked before any document is read, so an incomplete register stops the work
    // early.
    ExigeEmpresaCompleta(empresa, "SEF2");

    TVEVaSEF2 sef(relogio);
    sef.TipoArquivo = pedido.conteudo;
    sef.SetArquivo(pedido.arquivo);
    sef.SetDT_INI(pedido.periodo.inicio);
    sef.SetDT_FIN(pedido.periodo.fim);
    DeclaraEmpresa(sef.Bloco_0, empresa, pedido);
    perfil.Preenche(sef.Bloco_0.New<TRegistroSEF0030>());
    DeclaraContador(sef.Bloco_0.New<TRegistroSEF0100>(),
                    db.SelectRow("select * from contador where id = :id", {{"id", empresa["IDCONTADOR"]}}));

    progresso("Lendo os documentos", 0, 2);
    const Movimento movimento(db, pedido.empresa, true);
    // These lists own the documents that the pointers below refer to, and so live until the file
    // is saved.
    const Documentos compras = movimento.Compras(pedido.periodo), pedidos = movimento.Pedidos(pedido.periodo);
    Lancamentos entradas{kCompras, {}}, saidas{kVendas, {}};
    std::vector<const Documento*> transportes;
    for (const Documento& compra : compras) {
        if (compra.numero.IsBlank())
            continue;
        // A regular purchase with transport data becomes a freight bill. One declared without
        // values goes among the ordinary entries, even if it has such data.
        if (compra.Regular())
            (compra.transporte ? transportes : entradas.documentos).push_back(&compra);
        else if (compra.DeclaradoSemValores())
            entradas.documentos.push_back(&compra);
    }
    // The coupons, and the notes that the EFD declares: authorised, or cancelled, denied or unused.
    for (const Documento& venda : pedidos) {
        if (venda.Cupom() || venda.SaidaDeclarada())
            saidas.documentos.push_back(&venda);
    }
    // Runs over both lists before the tables and documents are filled, so a refused CFOP ends the
    // work before the file is saved. The freight bills do not go through this check.
    for (const Lancamentos* lancamentos : {&entradas, &saidas}) {
        for (const Documento* documento : lancamentos->documentos)
            ExigeCfopsDaTabela(*documento);
    }

    auto& tabelas = sef.Bloco_0.New<TRegistroSEF0001>();
    for (const Documento* transporte : transportes)
        DeclaraParticipante(tabelas, transporte->participante);
    // The sales come first on purpose of the tables: the first record of a code wins, so a product
    // both bought and sold keeps the description of its sale.
    for (const Lancamentos* lancamentos : {&saidas, &entradas}) {
        for (const Documento* documento : lancamentos->documentos) {
            // Its participant and items are not declared because its record does not mention them.
            if (documento->DeclaradoSemValores())
                continue;
            DeclaraParticipante(tabelas, documento->participante);
            for (const Item& item : documento->itens)
                DeclaraItem(tabelas, item);
        }
    }

    sef.Bloco_E.New<TRegistroSEFE001>().IND_MOV = icContConteudo;
    for (const Lancamentos* lancamentos : {&entradas, &saidas}) {
        // Both natures are declared, even when one of the operations has no documents in the
        // period.
        auto& natureza = tabelas.Registro0400.New();
        natureza.COD_NAT = lancamentos->operacao.natureza;
        natureza.DESCR_NAT = lancamentos->operacao.descricao;
        natureza.COP = lancamentos->operacao.cop;
        for (const Documento* documento : lancamentos->documentos) {
            if (pedido.conteudo == aSEF)
                Lanca(sef.Bloco_E, lancamentos->operacao, *documento);
            else
                Extrai(sef.Bloco_C, lancamentos->operacao, *documento);
        }
    }
    // Freight bills have a record just among the fiscal entries; an extract of documents leaves
    // them out.
    if (pedido.conteudo == aSEF) {
        for (const Documento* transporte : transportes)
            LancaTransporte(sef.Bloco_E, *transporte);
    }

    progresso("Gravando o arquivo", 1, 2);
    sef.SaveFileTXT();
}

} // namespace velvora::fiscal
