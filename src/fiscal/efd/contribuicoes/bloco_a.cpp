// Block A: the services sold through a DAV, and the NFS-e of the service orders.
#include "fiscal/efd/contribuicoes/sped_pc.h"

#include "base/arredondamento.h"
#include "commercial/servicos/nota_de_servico.h"

namespace velvora::fiscal::contribuicoes {
namespace {

auto PorServicoETributos(const Item& item)
{
    return std::tie(item.produto->id, item.iss.aliquota, item.desconto, item.pis.aliquota, item.cofins.aliquota,
                    item.cfop, item.pis.cst, item.cofins.cst);
}

} // namespace

Documentos TSPED_PC::NotasDasOrdens() const
{
    const Query ordens = escrituracao_.db.Select(
        // A note is of the month the provider issued it in; one whose order keeps no day of issue, of the order's.
        QString("select o.id, o.id_contato, o.rps_nfse, o.numero_nfse, o.chave_nfse, o.data_os, o.emissao_nfse, "
                "o.data_fim, o.%1 as valor, c.nome, c.cnpj_cpf, c.insc_rg, c.codcidade, c.endereco, c.num_end, "
                "c.bairro_end, c.uf_end "
                "from ord_servico o left outer join contato c on c.id = o.id_contato "
                "where o.idempresa = :empresa and o.chave_nfse is not null and " +
                NoPeriodo("coalesce(o.emissao_nfse, o.data_os)") + " order by o.id")
            .arg(colunaDoValorDosServicos),
        ParametrosDe(escrituracao_.opcoes.empresa, periodo_));
    const Currency aliquotaDoIss = escrituracao_.empresa["ALIQ_ISS"].Money();
    Documentos notas;
    for (const Row& ordem : ordens) {
        const Currency valor = ordem["VALOR"].Money();
        const auto texto = [&](const char* coluna) { return ordem[coluna].Text().trimmed(); };
        Documento& nota = notas.emplace_back();
        nota.id = ordem["ID"].Int();
        nota.data = ordem[ordem["EMISSAO_NFSE"].IsNull() ? "DATA_OS" : "EMISSAO_NFSE"].Date();
        nota.emissao = ordem["DATA_FIM"].IsNull() ? nota.data : ordem["DATA_FIM"].Date();
        nota.numero = texto(ordem["NUMERO_NFSE"].IsNull() ? "RPS_NFSE" : "NUMERO_NFSE");
        nota.chave = texto("CHAVE_NFSE");
        nota.participante = {.codigo = 'C' + ZerosEsquerda(ordem["ID_CONTATO"].Int(), 5),
                             .nome = texto("NOME"),
                             .cnpjCpf = texto("CNPJ_CPF"),
                             .inscricao = texto("INSC_RG"),
                             .endereco = texto("ENDERECO"),
                             .numero = texto("NUM_END"),
                             .bairro = texto("BAIRRO_END"),
                             .uf = texto("UF_END"),
                             .municipio = ordem["CODCIDADE"]};
        nota.valor = nota.total = valor;
        // The note charges the company's ISS on the whole service, as it was issued.
        nota.iss = {.aliquota = aliquotaDoIss, .valor = ArredondarMeioFora(valor * aliquotaDoIss / Currency(100))};
        // Revenue at the regime's basic rate: a rate of none falls under the non-cumulative regime where both apply.
        nota.pis = nota.cofins = {.cst = "01", .base = valor};

        Item& servico = nota.itens.emplace_back();
        servico.produto = &servicoDasOrdens_;
        servico.descricao = servicoDasOrdens_.descricao;
        servico.quantidade = 1;
        servico.bruto = servico.total = valor;
        servico.iss = nota.iss;
        servico.pis = servico.cofins = nota.pis;
    }
    for (Documento& nota : notas)
        for (Item& item : nota.itens)
            item.documento = &nota;
    return notas;
}

void TSPED_PC::DadosBlocoPC_A()
{
    if (!Detalhada())
        return;
    // The same flag of the classification that keeps an order out of block C brings a service into this one.
    std::vector<const Documento*> servicos;
    for (const Documento& pedido : pedidos_) {
        if (ServicoDeDav(pedido))
            servicos.push_back(&pedido);
    }
    for (const Documento& nota : notasDasOrdens_)
        servicos.push_back(&nota);
    if (servicos.empty())
        return;

    efd_.Bloco_A.New<TRegistroA001>().IND_MOV = TVEVaIndMov::imComDados;
    efd_.Bloco_A.New<TRegistroA010>().CNPJ = cnpj_;
    escrituracao_.Percorre("Registros de Saidas", servicos,
                           [this](const Documento* servico) { NotaDeServico(*servico); });
}

void TSPED_PC::NotaDeServico(const Documento& pedido)
{
    auto& nota = efd_.Bloco_A.New<TRegistroA100>();
    nota.IND_OPER = TVEVaIndOper::itoPrestado;
    nota.IND_EMIT = TVEVaIndEmit::iedfProprio;
    nota.COD_PART = CodigoDoParticipante(pedido);
    // A DAV's service is known by its coupon; an order's note by the number the provider gave it, or, where the
    // order keeps none, by its RPS.
    nota.NUM_DOC = pedido.davDeServico ? QString::number(pedido.coo) : pedido.numero.Text();
    nota.CHV_NFSE = pedido.chave;
    nota.DT_DOC = pedido.data;
    nota.DT_EXE_SERV = pedido.emissao.isValid() ? pedido.emissao : pedido.data;
    nota.VL_DOC = pedido.total;
    nota.IND_PGTO = TVEVaIndPgto::tpPrazo;
    nota.VL_DESC = pedido.desconto;
    nota.VL_BC_PIS = pedido.pis.base;
    nota.VL_BC_COFINS = pedido.cofins.base;
    nota.VL_ISS = pedido.iss.valor;

    // The note's contributions are those of its lines.
    nota.VL_PIS = nota.VL_COFINS = Currency();
    for (const Item& item : SomaPor(ItensDe(pedido), PorServicoETributos)) {
        auto& linha = nota.RegistroA170.New();
        linha.NUM_ITEM = nota.RegistroA170.Count();
        linha.COD_ITEM = cadastros_.DeclaraServico(item);
        linha.VL_ITEM = item.Liquido();
        linha.VL_DESC = item.desconto;
        const auto lanca = [&](Contribuicao contribuicao, auto& cst, auto& base, auto& aliquota, auto& valor) {
            const Tributo& tributo = Da(contribuicao, item);
            const auto [situacao, taxa] = Classifica(contribuicao, item, SemSituacao::ComCredito);
            DefineCodigo(cst, situacao);
            base = tributo.base;
            aliquota = taxa;
            valor = Debita(contribuicao, RegimeDe(contribuicao, tributo), situacao, taxa, item.Liquido(), base);
        };
        lanca(Contribuicao::Pis, linha.CST_PIS, linha.VL_BC_PIS, linha.ALIQ_PIS, linha.VL_PIS);
        lanca(Contribuicao::Cofins, linha.CST_COFINS, linha.VL_BC_COFINS, linha.ALIQ_COFINS, linha.VL_COFINS);
        nota.VL_PIS += linha.VL_PIS;
        nota.VL_COFINS += linha.VL_COFINS;
    }
}

} // namespace velvora::fiscal::contribuicoes
