#include "fiscal/sef2/geracao.h"

#include "base/arredondamento.h"
#include "base/texto.h"
#include "fiscal/empresa/empresa_do_arquivo.h"
#include "sped/sef2/sef2.h"

#include <map>

namespace velvora::fiscal {
namespace {

using namespace sped::sef2;

/// What tells purchases from sales. Their queries give the same column names.
struct Operacao {
    TIndiceOperacao sentido;
    TIndiceEmissao emissao;
    const char *natureza, *descricao, *cop;
    const char* colunas; ///< of the document d
    const char* documentos;
    const char* filtro;
    const char* itens;
    const char* numeroDoItem; ///< 0 numbers the items by their order
};

constexpr Operacao kCompras{
    SefioEntrada,
    SefieTerceiros,
    "1102",
    "ENTRADA DE MERCADORIAS",
    "EA10",
    "d.idfornecedor participante, d.serie, d.nota numero, 0 ccf, d.data_emissao emissao, d.data_compra data_doc, "
    "0 valor_iss",
    "compras d left join contato c on c.id = d.idfornecedor",
    "d.data_compra >= :inicio and d.data_compra < :depois and d.nota <> ''",
    "compras d join compras_itens i on i.idcompra = d.id",
    "0"};

constexpr Operacao kVendas{
    SefioSaida,
    SefiePropria,
    "5102",
    "SAIDA DE MERCADORIAS",
    "SP10",
    "d.idcliente participante, cast(null as varchar(3)) serie, d.numero_doc numero, d.ccf, d.data_entrega emissao, "
    "d.data_pedido data_doc, d.valor_iss",
    "pedido d left join contato c on c.id = d.idcliente",
    "d.data_entrega >= :inicio and d.data_entrega < :depois and d.coo > 0",
    "pedido d join pedido_itens i on i.idpedido = d.id and coalesce(i.cancelado, 'N') <> 'S'",
    "i.num_item"};

struct Documento {
    Row cabecalho;
    std::vector<Row> itens;
};

struct Movimento {
    const Operacao& operacao;
    std::map<int, Documento> documentos; ///< by id
};

Movimento LeMovimento(Connection& db, const PedidoDeSEF2& pedido, const Operacao& operacao)
{
    const QString onde =
        QString(" where d.idempresa = :empresa and d.cancelado = 'N' and d.confirmada = 'S' and ") + operacao.filtro;
    const Params parametros{
        {"empresa", pedido.empresa}, {"inicio", pedido.periodo.inicio}, {"depois", pedido.periodo.fim.addDays(1)}};
    const QString cabecalhos =
        QString("select d.id, c.id contato, c.nome, c.cnpj_cpf documento, c.uf_end uf, c.insc_rg ie, c.codcidade, "
                "d.chave_nfe, d.valor, d.valor_total, d.desconto, "
                "d.acrescimo, d.valor_frete, d.valor_seguro, d.valor_outros, d.base_icms, d.valor_icms, "
                "d.base_icms_st, d.valor_icms_st, d.valor_ipi, %1 from %2")
            .arg(operacao.colunas, operacao.documentos);
    const QString itens =
        QString("select d.id, %1 num_item, i.idproduto, i.descricao, i.unidade, i.valor, i.quantidade, i.desconto, "
                "i.acrescimo, i.valor_total, p.codigo_ncm, i.cst, i.cfop, i.base_icms, i.aliq_icms, i.valor_icms, "
                "i.base_icms_st, i.aliq_icms_st, i.valor_icms_st, i.base_ipi, i.aliq_ipi, i.valor_ipi "
                "from %2 join produtos p on p.id = i.idproduto")
            .arg(operacao.numeroDoItem, operacao.itens);

    Movimento movimento{operacao};
    for (const Row& cabecalho : db.Select(cabecalhos + onde, parametros))
        movimento.documentos.emplace(cabecalho["id"].Int(), Documento{cabecalho});
    for (const Row& item : db.Select(itens + onde + " order by i.id", parametros))
        if (const auto documento = movimento.documentos.find(item["id"].Int()); documento != movimento.documentos.end())
            documento->second.itens.push_back(item);
    return movimento;
}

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
    registro.COD_MUN = Digitos(contador["COD_MUNICIPIO"]).toInt();
    registro.FONE = contador["FONE"].Text();
    registro.FAX = contador["FAX"].Text();
    registro.EMAIL = contador["EMAIL"].Text();
}

void DeclaraParticipante(TRegistroSEF0001& tabelas, const Row& documento)
{
    if (documento["contato"].IsNull() || tabelas.Registro0150.LocalizaRegistro(documento["participante"].Text()))
        return;
    auto& participante = tabelas.Registro0150.New();
    participante.COD_PART = documento["participante"].Text();
    participante.NOME = documento["nome"].Text();
    participante.COD_PAIS = "1058";
    const QString inscricao = Digitos(documento["documento"]);
    (inscricao.size() > 11 ? participante.CNPJ : participante.CPF) = inscricao;
    participante.UF = documento["uf"].Text();
    participante.IE = documento["ie"].Text();
    participante.COD_MUN = Digitos(documento["codcidade"]).toInt();
}

void DeclaraItem(TRegistroSEF0001& tabelas, const Row& linha)
{
    if (tabelas.Registro0200.LocalizaRegistro(linha["idproduto"].Text()))
        return;
    auto& item = tabelas.Registro0200.New();
    item.COD_ITEM = linha["idproduto"].Text();
    item.DESCR_ITEM = linha["descricao"].Text();
    item.COD_GEN = Digitos(linha["codigo_ncm"]).left(2);
}

/// A document's model, as its access key says, and its series and number. Without a key, a document with a number
/// is a note of model 01, and one without a coupon of a fiscal printer, numbered by its CCF.
struct Identidade {
    TSEFIIDocFiscalReferenciado modelo;
    QString serie;
    int numero;
};

Identidade IdentidadeDe(const Row& documento)
{
    const QString chave = Digitos(documento["chave_nfe"]);
    const int numero = Digitos(documento["numero"]).toInt();
    if (chave.size() == 44) {
        const auto modelo = ValorDe(Codigos(TSEFIIDocFiscalReferenciado{}), chave.mid(20, 2));
        if (!modelo)
            throw Recusa(
                QString("A chave de acesso %1 é de um modelo de documento que o SEF2 não conhece.").arg(chave));
        return {*modelo, QString::number(chave.mid(22, 3).toInt()), numero};
    }
    if (documento["numero"].IsBlank())
        return {SrefCCF, QString(), documento["ccf"].Int()};
    return {SrefNF, documento["serie"].Text().trimmed(), numero};
}

/// The fields that an entry (E020) and an extracted document (C020) have in common.
void Identifica(auto& registro, const Operacao& operacao, const Row& documento)
{
    registro.IND_OPER = operacao.sentido;
    registro.IND_EMIT = operacao.emissao;
    registro.COD_PART = documento["participante"].Text();
    const Identidade identidade = IdentidadeDe(documento);
    registro.COD_MOD = identidade.modelo;
    registro.SER = identidade.serie;
    registro.NUM_DOC = identidade.numero;
    registro.CHV_NFE = documento["chave_nfe"].Text();
    registro.DT_EMIS = documento["emissao"].Date();
    registro.DT_DOC = documento["data_doc"].Date();
    registro.COD_NAT = operacao.natureza;
    registro.IND_PGTO = SefipAVista;
}

/// Each item's part of the document's total: its own value with its ST and IPI, and a share of the rest (the note's
/// freight, insurance, other expenses and discount) in proportion to its value, measured between rounded running sums
/// so that the parts add up to the total to the cent.
std::vector<Currency> PartesDoTotal(const Documento& documento)
{
    std::vector<Currency> partes;
    Currency proprios, valores;
    for (const Row& item : documento.itens) {
        valores += item["valor_total"].Money();
        proprios += partes.emplace_back(item["valor_total"].Money() + item["valor_icms_st"].Money() +
                                        item["valor_ipi"].Money());
    }
    const Currency resto = documento.cabecalho["valor_total"].Money() - proprios;
    if (valores == 0 || resto == 0)
        return partes;
    Currency acumulado, ate;
    for (size_t i = 0; i < partes.size(); ++i) {
        acumulado += documento.itens[i]["valor_total"].Money();
        const Currency seguinte = ArredondarMeioPar(resto * (acumulado / valores));
        partes[i] += seguinte - ate;
        ate = seguinte;
    }
    return partes;
}

bool Isenta(const QString& cst)
{
    static const QStringList isentas{"20", "30", "40", "41", "70"};
    return isentas.contains(cst.right(2));
}

void Lanca(sped::TVEVaSPED& blocoE, const Operacao& operacao, const Documento& documento)
{
    auto& lancamento = blocoE.New<TRegistroSEFE020>();
    Identifica(lancamento, operacao, documento.cabecalho);
    lancamento.COP = operacao.natureza;
    lancamento.NUM_LCTO = "0";

    // The entry is the sum of its shares by CFOP and rate.
    const std::vector<Currency> partes = PartesDoTotal(documento);
    std::map<std::pair<QString, Currency>, TRegistroSEFE025*> parcelas;
    for (size_t i = 0; i < documento.itens.size(); ++i) {
        const Row& item = documento.itens[i];
        TRegistroSEFE025*& parcela = parcelas[{item["cfop"].Text(), item["aliq_icms"].Money()}];
        if (!parcela) {
            parcela = &lancamento.RegistroE025.New();
            parcela->CFOP = item["cfop"].Text();
            parcela->ALIQ_ICMS = item["aliq_icms"].Money();
        }
        const Currency base = item["base_icms"].Money(), st = item["valor_icms_st"].Money(),
                       ipi = item["valor_ipi"].Money();
        const Currency semIcms = std::max(partes[i] - base - st - ipi, Currency());
        parcela->VL_CONT_P += partes[i];
        parcela->VL_BC_ICMS_P += base;
        parcela->VL_ICMS_P += item["valor_icms"].Money();
        parcela->VL_BC_ST_P += item["base_icms_st"].Money();
        parcela->VL_ICMS_ST_P += st;
        (Isenta(item["cst"].Text()) ? parcela->VL_ISNT_ICMS_P : parcela->VL_OUT_ICMS_P) += semIcms;
        parcela->VL_BC_IPI_P += item["base_ipi"].Money();
        parcela->VL_IPI_P += ipi;
    }
    for (const auto& [chave, parcela] : parcelas) {
        lancamento.VL_CONT += parcela->VL_CONT_P;
        lancamento.VL_BC_ICMS += parcela->VL_BC_ICMS_P;
        lancamento.VL_ICMS += parcela->VL_ICMS_P;
        lancamento.VL_ICMS_ST += parcela->VL_ICMS_ST_P;
        lancamento.VL_ISNT_ICMS += parcela->VL_ISNT_ICMS_P;
        lancamento.VL_OUT_ICMS += parcela->VL_OUT_ICMS_P;
        lancamento.VL_BC_IPI += parcela->VL_BC_IPI_P;
        lancamento.VL_IPI += parcela->VL_IPI_P;
    }
}

void ExtraiItem(TRegistroSEFC020& extrato, const Row& linha)
{
    auto& item = extrato.RegistroC300.New();
    item.NUM_ITEM = linha["num_item"].Int() > 0 ? linha["num_item"].Int() : extrato.RegistroC300.Count();
    item.COD_ITEM = linha["idproduto"].Text();
    item.UNID = linha["unidade"].Text();
    item.VL_UNIT = linha["valor"].Money();
    item.QTD = linha["quantidade"].Money();
    item.VL_DESC_I = linha["desconto"].Money();
    item.VL_ACMO_I = linha["acrescimo"].Money();
    item.VL_ITEM = linha["valor_total"].Money();
    item.COD_NCM = linha["codigo_ncm"].Text();
    item.CST = linha["cst"].Text();
    item.CFOP = Digitos(linha["cfop"]).toInt();
    item.VL_BC_ICMS_I = linha["base_icms"].Money();
    item.ALIQ_ICMS = linha["aliq_icms"].Money();
    item.VL_ICMS_I = linha["valor_icms"].Money();
    item.VL_BC_ST_I = linha["base_icms_st"].Money();
    item.ALIQ_ST = linha["aliq_icms_st"].Money();
    item.VL_ICMS_ST_I = linha["valor_icms_st"].Money();
    item.VL_BC_IPI = linha["base_ipi"].Money();
    item.ALIQ_IPI = linha["aliq_ipi"].Money();
    item.VL_IPI_I = linha["valor_ipi"].Money();
}

void Extrai(sped::TVEVaSPED& blocoC, const Operacao& operacao, const Documento& documento)
{
    const Row& cabecalho = documento.cabecalho;
    auto& extrato = blocoC.New<TRegistroSEFC020>();
    Identifica(extrato, operacao, cabecalho);
    extrato.VL_DOC = cabecalho["valor_total"].Money();
    extrato.VL_BC_ICMS = cabecalho["base_icms"].Money();
    extrato.VL_ICMS = cabecalho["valor_icms"].Money();
    extrato.VL_DESC = cabecalho["desconto"].Money();
    extrato.VL_ACMO = cabecalho["acrescimo"].Money();
    extrato.VL_MERC = cabecalho["valor"].Money();
    extrato.VL_FRT = cabecalho["valor_frete"].Money();
    extrato.VL_SEG = cabecalho["valor_seguro"].Money();
    extrato.VL_OUT_DA = cabecalho["valor_outros"].Money();
    extrato.VL_OP_ISS = cabecalho["valor_iss"].Money();
    extrato.VL_BC_ST = cabecalho["base_icms_st"].Money();
    extrato.VL_ICMS_ST = cabecalho["valor_icms_st"].Money();
    extrato.VL_IPI = cabecalho["valor_ipi"].Money();
    for (const Row& item : documento.itens)
        ExtraiItem(extrato, item);
}

} // namespace

void GeraSEF2(Connection& db, const Relogio& relogio, const PedidoDeSEF2& pedido, const PerfilSEF2& perfil,
              const Progresso& progresso)
{
    const Row empresa = db.SelectRow("select * from empresa where id = :id", {{"id", pedido.empresa}});
    if (!empresa.Exists())
        throw Recusa("O Código da empresa informado é inválido!");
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
    const Movimento compras = LeMovimento(db, pedido, kCompras), vendas = LeMovimento(db, pedido, kVendas);

    auto& tabelas = sef.Bloco_0.New<TRegistroSEF0001>();
    for (const Movimento* movimento : {&vendas, &compras}) {
        for (const auto& [id, documento] : movimento->documentos) {
            DeclaraParticipante(tabelas, documento.cabecalho);
            for (const Row& item : documento.itens)
                DeclaraItem(tabelas, item);
        }
    }

    sef.Bloco_E.New<TRegistroSEFE001>().IND_MOV = icContConteudo;
    for (const Movimento* movimento : {&compras, &vendas}) {
        auto& natureza = tabelas.Registro0400.New();
        natureza.COD_NAT = movimento->operacao.natureza;
        natureza.DESCR_NAT = movimento->operacao.descricao;
        natureza.COP = movimento->operacao.cop;
        for (const auto& [id, documento] : movimento->documentos) {
            if (pedido.conteudo == aSEF)
                Lanca(sef.Bloco_E, movimento->operacao, documento);
            else
                Extrai(sef.Bloco_C, movimento->operacao, documento);
        }
    }

    progresso("Gravando o arquivo", 1, 2);
    sef.SaveFileTXT();
}

} // namespace velvora::fiscal
