// The data of a normal or substitute CT-e, the complemented and the annulled CT-e, and who may download the XML.
#include "dfe/chave.h"
#include "dfe/cte/leiaute/leiaute_cte.h"

namespace velvora::cte {
namespace {

// Describes, one element after another, the main body of a CT-e or CT-e OS for both reading and
// writing: the same calls fill the model or emit it, and few steps ask which of the two is under
// way. DescreverNormal and DescreverAnexos choose groups by the document type in ide, so ide has
// to be filled before they run. The normal group then hands parts of the model to helpers, passing
// down a LeiauteCTe narrowed by version, by kind of document or by a condition on the data. The
// order of the calls is the order of the elements, so moving a call moves its element.
constexpr const char* kChaveDoCTe = "Chave do CTe";
constexpr const char* kQuantidadeRateada = "Quantidade Rateada";

void DescreverServico(const LeiauteCTe& xml, TinfServico& servico)
{
    xml.Texto("#133", "xDescServ", 1, 30, Obrigatorio, servico.xDescServ, "Descrição do Serviço");
    // The condition handed over with the group is a quantity above zero: 0.5 meets it, 0 does not.
    // It goes along with the lido flag that the model keeps for this group.
    xml.GrupoOpcional(
        "infQ", "#134", servico.qCarga.lido,
        [&] { xml.Campo(tcDe4, "#135", "qCarga", 1, 15, Obrigatorio, servico.qCarga.valor, "Quantidade de Carga"); },
        servico.qCarga.valor > 0);
}

/// A document by its number and date, or a passenger ticket by its key alone.
void DescreverDocumentoReferido(const LeiauteCTe& xml, TinfDocRef& referido)
{
    // Two opposite conditions split the reference: number, series, date and value go through this
    // narrowed layout, the ticket's key through the reverse test at the end. The test is isEmpty
    // without trimming, so a key made of spaces counts as a key and turns the number fields off.
    const LeiauteCTe documento = xml.Se(referido.chBPe.isEmpty());
    // The number is a text of the document's own, letters and all.
    documento.Texto("#137", "nDoc", 1, 20, Obrigatorio, referido.nDoc, "Número da Nota Fiscal");
    documento.Texto("#138", "serie", 1, 3, Opcional, referido.serie, "Série do Documento Fiscal");
    documento.Texto("#139", "subserie", 1, 3, Opcional, referido.subserie, "Série do Documento Fiscal");
    documento.Data("#140", "dEmi", Obrigatorio, referido.dEmi, "Data de emissão");
    documento.Dinheiro("#141", "vDoc", referido.vDoc, "Valor Total do DF-e");
    xml.Se(!referido.chBPe.isEmpty()).Chave("#141a", "chBPe", referido.chBPe, "Chave do BP-e", "Chave do BP-e");
}

void DescreverCarga(const LeiauteCTe& xml, TInfCarga& carga)
{
    xml.Dinheiro("#254", "vCarga", carga.vCarga, "Valor total da mercadoria");
    xml.Texto("#255", "proPred", 1, 60, Obrigatorio, carga.proPred, "Produto predominante");
    xml.Texto("#256", "xOutCat", 1, 30, Opcional, carga.xOutCat, "Outras características da carga");
    xml.Lista("infQ", "#257", carga.infQ, [&](TInfQ& quantidade) {
        xml.Codigo("#258", "cUnid", quantidade.cUnid, "Código da unidade de medida", 2);
        xml.Texto("#259", "tpMed", 1, 20, Obrigatorio, quantidade.tpMed, "Tipo da Medida");
        xml.Campo(tcDe4, "#260", "qCarga", 1, 15, Obrigatorio, quantidade.qCarga, "Quantidade");
    });
    // The size is taken after the Lista call, so it counts what that call left in the vector. The
    // other Maximo calls that follow a list depend on the same order.
    xml.Maximo("#257", "infQ", carga.infQ.size(), 990, "Informações de quantidades da Carga");
    // Belongs to layout 3.00 onwards and closes the group, after the quantities, although its ID
    // is lower than those of the fields above.
    xml.Desde300().Dinheiro("#250", "vCargaAverb", carga.vCargaAverb, "Valor total da mercadoria");
}

// Takes two consecutive IDs: `id` for the group of seals and `id` + 1 for the number inside it. A
// caller that passes 282 uses up 282 and 283, so its next field starts at 284.
void DescreverLacres(const LeiauteCTe& xml, QByteArrayView tag, int id, std::vector<TLacre>& lacres)
{
    xml.Lista(tag, IdDoCampo(id), lacres, [&](TLacre& lacre) {
        xml.Texto(IdDoCampo(id + 1), "nLacre", 1, 20, Obrigatorio, lacre.nLacre, "Número dos Lacres");
    });
}

/// A cargo unit, whose IDs run on from `id`.
void DescreverUnidadeDeCarga(const LeiauteCTe& xml, int id, TinfUnidCarga& unidade)
{
    // `id` itself is the group's, used by the caller's Lista, so the fields start one above it.
    // With 291 the type is #292, the identification #293, the seals #294 and #295, and the
    // apportioned quantity #296. Adding a field here shifts the numbering in each place that
    // passes an ID.
    xml.Codigo(IdDoCampo(id + 1), "tpUnidCarga", unidade.tpUnidCarga, "Tipo de Unidade de Carga");
    xml.Texto(IdDoCampo(id + 2), "idUnidCarga", 1, 20, Obrigatorio, unidade.idUnidCarga,
              "Identificação da Unidade de Carga");
    DescreverLacres(xml, "lacUnidCarga", id + 3, unidade.lacUnidCarga);
    xml.Numero(tcDe3, IdDoCampo(id + 5), "qtdRat", 1, xml.DigitosDoRateio(), unidade.qtdRat, kQuantidadeRateada);
}

/// The transport units of a carried document (IDs from `t`), then its own cargo units (from `c`).
void DescreverUnidades(const LeiauteCTe& xml, int t, int c, TUnidades& unidades)
{
    // A transport unit holds cargo units of its own, which are not the document's.
    const LeiauteCTe proprias = xml.SoFilhos();
    // The IDs are offsets from `t`. With 279 the transport unit has #280 and #281, its seals #282
    // and #283, its cargo units #284 to #289, and its own quantity #290, right before the
    // document's cargo units at 291. The three callers keep this distance of 12 between `t` and
    // `c`.
    proprias.Lista("infUnidTransp", IdDoCampo(t), unidades.infUnidTransp, [&](TinfUnidTransp& transporte) {
        xml.Codigo(IdDoCampo(t + 1), "tpUnidTransp", transporte.tpUnidTransp, "Tipo de Unidade de Transporte");
        xml.Texto(IdDoCampo(t + 2), "idUnidTransp", 1, 20, Obrigatorio, transporte.idUnidTransp,
                  "Identificação da Unidade de Transporte");
        DescreverLacres(xml, "lacUnidTransp", t + 3, transporte.lacUnidTransp);
        // Nested units reuse the description of the document's own cargo units; the starting ID,
        // `t` + 5 here and `c` below, is what tells them apart in the numbering.
        xml.Lista("infUnidCarga", IdDoCampo(t + 5), transporte.infUnidCarga,
                  [&](TinfUnidCarga& carga) { DescreverUnidadeDeCarga(xml, t + 5, carga); });
        // Goes through the children-only layout because the cargo units inside the transport unit
        // have a qtdRat too. With a search at any depth, the quantity of a nested unit could be
        // taken for that of the transport unit.
        proprias.Numero(tcDe3, IdDoCampo(t + 11), "qtdRat", 1, xml.DigitosDoRateio(), transporte.qtdRat,
                        kQuantidadeRateada);
    });
    proprias.Lista("infUnidCarga", IdDoCampo(c), unidades.infUnidCarga,
                   [&](TinfUnidCarga& carga) { DescreverUnidadeDeCarga(xml, c, carga); });
}

void DescreverSuframa(const LeiauteCTe& xml, TextoFixo id, QString& pin)
{
    // The requirement is met when registration checks are switched off, when the PIN is blank, or
    // when ValidarISUF accepts it. The blank test comes before the validator, so an optional PIN
    // that was left out is not reported as an invalid one.
    xml.Texto(id, "PIN", 2, 9, Opcional, pin, "Inscrição na SUFRAMA")
        .Exigir(!xml.Opcoes.ValidarInscricoes || pin.trimmed().isEmpty() || ValidarISUF(pin));
}

void DescreverNotaEmPapel(const LeiauteCTe& xml, TInfNF& nota)
{
    xml.Texto("#263", "nRoma", 1, 20, Opcional, nota.nRoma, "Numero do Romaneio");
    xml.Texto("#264", "nPed", 1, 20, Opcional, nota.nPed, "Numero do Pedido");
    xml.Codigo("#265", "mod", nota.modelo, "Modelo", 2);
    xml.Texto("#266", "serie", 1, 3, Obrigatorio, nota.serie, "Série do Documento Fiscal");
    xml.Texto("#267", "nDoc", 1, 20, Obrigatorio, nota.nDoc, "Número da Nota Fiscal");
    xml.Data("#268", "dEmi", Obrigatorio, nota.dEmi, "Data de emissão");
    xml.Dinheiro("#269", "vBC", Obrigatorio, nota.vBC, "BC do ICMS");
    xml.Dinheiro("#270", "vICMS", Obrigatorio, nota.vICMS, "Valor do ICMS");
    xml.Dinheiro("#271", "vBCST", Obrigatorio, nota.vBCST, "Valor da BC do ICMS ST");
    xml.Dinheiro("#272", "vST", Obrigatorio, nota.vST, "Valor TOTAL Icms substituição Tributária");
    xml.Dinheiro("#273", "vProd", Obrigatorio, nota.vProd, "Valor Total Bruto dos Produtos ou Serviços");
    xml.Dinheiro("#274", "vNF", Obrigatorio, nota.vNF, "Valor Total do DF-e");
    xml.Campo(tcInt, "#275", "nCFOP", 4, 4, Obrigatorio, nota.nCFOP, "CFOP");
    xml.Numero(tcDe3, "#276", "nPeso", 1, 15, nota.nPeso, "Peso");
    DescreverSuframa(xml, "#277", nota.PIN);
    xml.Data("#278", "dPrev", Opcional, nota.dPrev, "Data prevista de entrega");
    // The group's own fields end at #278, so the transport units start at 279 and the cargo units
    // at 291. The latter run to #296, and the electronic notes take over at #297.
    DescreverUnidades(xml, 279, 291, nota);
}

void DescreverNotaEletronica(const LeiauteCTe& xml, TInfNFe& nota)
{
    xml.Chave("#298", "chave", nota.chave, "Chave de acesso das NF-e referenciadas");
    DescreverSuframa(xml, "#299", nota.PIN);
    xml.Data("#300", "dPrev", Opcional, nota.dPrev, "Data prevista de entrega");
    // Same spacing as for paper notes: 301 to 312 for the transport units and 313 to 318 for the
    // cargo units, ending just before the #319 of the other documents.
    DescreverUnidades(xml, 301, 313, nota);
}

void DescreverOutroDocumento(const LeiauteCTe& xml, TInfOutros& outro)
{
    xml.Codigo("#320", "tpDoc", outro.tpDoc, "Tipo de documento originário", 2);
    xml.Texto("#321", "descOutros", 1, 100, Opcional, outro.descOutros, "Descrição");
    xml.Texto("#322", "nDoc", 1, 20, Opcional, outro.nDoc, "Número");
    xml.Data("#323", "dEmi", Opcional, outro.dEmi, "Data de emissão");
    xml.Dinheiro("#324", "vDocFisc", outro.vDocFisc, "Valor do documento");
    xml.Data("#325", "dPrev", Opcional, outro.dPrev, "Data prevista de entrega");
    // The units take 326 to 337 and 338 to 343, which leaves #344 for the group of previous
    // documents.
    DescreverUnidades(xml, 326, 338, outro);
}

void DescreverDocumentoAnterior(const LeiauteCTe& xml, TIdDocAnt& anterior)
{
    xml.Lista("idDocAntPap", "#352", anterior.idDocAntPap, [&](TIdDocAntPap& papel) {
        xml.Codigo("#353", "tpDoc", papel.tpDoc, "Tipo do Documento Fiscal", 2);
        xml.Texto("#354", "serie", 1, 3, Obrigatorio, papel.serie, "Série do Documento Fiscal");
        xml.Texto("#355", "subser", 1, 2, Opcional, papel.subser, "Série do Documento Fiscal");
        xml.Texto("#356", "nDoc", 1, 30, Obrigatorio, papel.nDoc, "Número do Documento Fiscal");
        xml.Data("#357", "dEmi", Obrigatorio, papel.dEmi, "Data de emissão");
    });
    xml.Maximo("#352", "idDocAntPap", anterior.idDocAntPap.size(), 990, "Documentos de transporte anterior de Papel");
    xml.Lista("idDocAntEle", "#358", anterior.idDocAntEle, [&](TIdDocAntEle& eletronico) {
        constexpr const char* kReferenciado = "Chave de acesso do CT-e referenciado";
        // The key has a field and a tag for each layout generation. When writing, exactly one of
        // the two calls is made: chCTe for version 3 and up, chave below it. When reading, both
        // are made, the second still narrowed to layouts before 3.00. Code that uses the model
        // therefore has to look in the field that matches the version.
        if (xml.Lendo() || xml.Versao() >= 3)
            xml.Chave("#359", "chCTe", eletronico.chCTe, kChaveDoCTe, kReferenciado, tcStr);
        if (xml.Lendo() || xml.Versao() < 3)
            xml.AntesDe300().Chave("#359", "chave", eletronico.chave, kChaveDoCTe, kReferenciado, tcStr);
    });
    xml.Maximo("#358", "idDocAntEle", anterior.idDocAntEle.size(), 990,
               "Documentos de transporte anterior eletrônicos");
}

void DescreverEmissorAnterior(const LeiauteCTe& xml, TEmiDocAnt& emissor)
{
    xml.CNPJCPF("#346", "#347", emissor.CNPJCPF);
    // A previous issuer abroad, or a person, has neither registration nor state.
    const QString inscricao = InscricaoEstadual(emissor.IE);
    // What is written is the normalised registration, and its emptiness decides whether the tag
    // appears, while IEValida gets the stored text together with the state. "ISENTO" lowers the
    // minimum length to 0; other registrations need at least 2 characters. The validator is not
    // consulted when registration checks are off.
    xml.Se(!inscricao.isEmpty())
        .Campo(tcStr, "#348", "IE", inscricao == "ISENTO" ? 0 : 2, 14, Obrigatorio, EscritoComo(emissor.IE, inscricao),
               "Inscrição Estadual")
        .Exigir(!xml.Opcoes.ValidarInscricoes || IEValida(emissor.IE, emissor.UF));
    // The state has a condition of its own, separate from the registration's, so an issuer can
    // have one without the other.
    xml.Se(!emissor.UF.trimmed().isEmpty()).UF("#349", "UF", emissor.UF);
    xml.Texto("#350", "xNome", 2, 60, Obrigatorio, emissor.xNome, "Razão Social ou Nome");
    xml.Lista("idDocAnt", "#351", emissor.idDocAnt,
              [&](TIdDocAnt& anterior) { DescreverDocumentoAnterior(xml, anterior); });
    xml.Maximo("#351", "idDocAnt", emissor.idDocAnt.size(), 2, "Documentos de transporte anterior", "02");
}

void DescreverSeguros(const LeiauteCTe& xml, std::vector<TSeg>& seguros)
{
    xml.Lista("seg", "#360", seguros, [&](TSeg& seguro) {
        xml.Codigo("#361", "respSeg", seguro.respSeg, "Responsável pelo Seguro");
        xml.Texto("#362", "xSeg", 1, 30, Opcional, seguro.xSeg, "Nome da Seguradora");
        xml.Texto("#363", "nApol", 1, 20, Opcional, seguro.nApol, "Número da Apólice");
        xml.Texto("#364", "nAver", 1, 20, Opcional, seguro.nAver, "Número da Averbação");
        xml.Dinheiro("#365", "vCarga", seguro.vCarga, "Valor da mercadoria para efeito de averbação");
    });
    xml.Maximo("#360", "seg", seguros.size(), 990, "Informações de seguro da carga");
}

void DescreverPerigosos(const LeiauteCTe& xml, std::vector<TPeri>& perigosos)
{
    xml.Lista("peri", "#369", perigosos, [&](TPeri& perigoso) {
        xml.Texto("#370", "nONU", 1, 4, Obrigatorio, perigoso.nONU, "Número ONU/UN");
        xml.Texto("#371", "xNomeAE", 1, 150, Obrigatorio, perigoso.xNomeAE, "Nome apropriado para embarque do produto");
        xml.Texto("#372", "xClaRisco", 1, 40, Obrigatorio, perigoso.xClaRisco, "Classe e Risco secundário");
        xml.Texto("#373", "grEmb", 1, 6, Opcional, perigoso.grEmb, "Grupo de Embalagem");
        xml.Texto("#374", "qTotProd", 1, 20, Obrigatorio, perigoso.qTotProd, "Quantidade total por produto");
        xml.Texto("#375", "qVolTipo", 1, 60, Opcional, perigoso.qVolTipo, "Quantidade e tipo de volumes");
        xml.Texto("#375", "pontoFulgor", 1, 6, Opcional, perigoso.pontoFulgor, "Ponto de Fulgor");
    });
    xml.Maximo("#369", "peri", perigosos.size(), 990, "Produtos Perigosos");
}

void DescreverVeiculosNovos(const LeiauteCTe& xml, std::vector<TVeicNovos>& veiculos)
{
    xml.Lista("veicNovos", "#377", veiculos, [&](TVeicNovos& veiculo) {
        // Minimum and maximum are equal, so the chassis number must have exactly 17 characters.
        xml.Texto("#378", "chassi", 17, 17, Obrigatorio, veiculo.chassi, "Número do chassi");
        xml.Texto("#379", "cCor", 1, 4, Obrigatorio, veiculo.cCor, "Cor do Veículo");
        xml.Texto("#380", "xCor", 1, 40, Obrigatorio, veiculo.xCor, "Descrição da Cor");
        xml.Texto("#381", "cMod", 1, 6, Obrigatorio, veiculo.cMod, "Modelo do Veículo");
        xml.Dinheiro("#382", "vUnit", Obrigatorio, veiculo.vUnit, "Valor Unitário do Veículo");
        xml.Dinheiro("#383", "vFrete", Obrigatorio, veiculo.vFrete, "Frete Unitário");
    });
    xml.Maximo("#377", "veicNovos", veiculos.size(), 990, "Veículos Novos");
}

void DescreverCobranca(const LeiauteCTe& xml, TCobr& cobranca)
{
    TFat& fatura = cobranca.fat;
    // Worked out once, ahead of both groups, because it decides for the invoice as well as for the
    // billing around it. A number or any one of the three values is enough.
    const bool temFatura =
        Algum({fatura.nFat}) || fatura.vOrig.Escrito() || fatura.vDesc.Escrito() || fatura.vLiq.Escrito();
    // Billing can exist without an invoice: with no number, no values and two duplicatas,
    // temFatura is false, yet the outer condition holds because of the list. The invoice's lido
    // flag counts for the outer group as well, since a fat element has nowhere to stand but inside
    // cobr.
    xml.GrupoOpcional(
        "cobr", "#384", cobranca.lido,
        [&] {
            xml.GrupoOpcional(
                "fat", "#385", fatura.lido,
                [&] {
                    xml.Texto("#386", "nFat", 1, 60, Opcional, fatura.nFat, "Número da fatura");
                    xml.Dinheiro("#387", "vOrig", fatura.vOrig, "Valor Original da Fatura");
                    xml.Dinheiro("#388", "vDesc", fatura.vDesc, "Valor do desconto");
                    xml.Dinheiro("#389", "vLiq", fatura.vLiq, "Valor Líquido da Fatura");
                },
                temFatura);
            xml.Lista("dup", "#390", cobranca.dup, [&](TDup& duplicata) {
                xml.Texto("#391", "nDup", 1, 60, Opcional, duplicata.nDup, "Número da duplicata");
                xml.Data("#392", "dVenc", Opcional, duplicata.dVenc, "Data de vencimento");
                xml.Dinheiro("#393", "vDup", duplicata.vDup, "Valor da duplicata");
            });
        },
        temFatura || fatura.lido || !cobranca.dup.empty());
}

void DescreverTomadorContribuinte(const LeiauteCTe& xml, TTomaICMS& toma)
{
    constexpr const char* kReferenciadas = "Chave de acesso das NF-e referenciadas";
    TRefNF& nota = toma.refNF;
    const bool temNFe = Algum({toma.refNFe});
    // The three references exclude one another, in order of precedence: the electronic note's key,
    // then the paper note known by its CNPJ/CPF, then the CT-e's key. If both refNFe and the paper
    // note are filled, the paper note is left aside. With neither, the last branch is taken even
    // if refCte is empty, so the key call still gets to deal with the missing value.
    const bool temNota = !temNFe && Algum({nota.CNPJCPF});
    xml.Se(temNFe).Chave("#397", "refNFe", toma.refNFe, "Chave do DFe", kReferenciadas);
    xml.Se(temNota).Grupo("refNF", "#398", [&] {
        xml.CNPJCPF("#399", "#400", nota.CNPJCPF);
        xml.Texto("#401", "mod", 2, 2, Obrigatorio, nota.modelo, "Modelo");
        xml.Campo(tcInt, "#402", "serie", 1, 3, Obrigatorio, nota.serie, "Série do Documento Fiscal");
        xml.Numero(tcInt, "#403", "subserie", 1, 3, nota.subserie, "Série do Documento Fiscal");
        xml.Texto("#404", "nro", 1, 6, Obrigatorio, nota.nro, "Número do Documento Fiscal");
        xml.Dinheiro("#405", "valor", Obrigatorio, nota.valor, "Valor do documento");
        xml.Data("#406", "dEmi", Obrigatorio, nota.dEmi, "Data de emissão");
    });
    xml.Se(!temNFe && !temNota).Chave("#407", "refCte", toma.refCte, kChaveDoCTe, kReferenciadas);
}

void DescreverSubstituicao(const LeiauteCTe& xml, TInfCteSub& substituicao)
{
    constexpr const char* kReferenciadas = "Chave de acesso das NF-e referenciadas";
    xml.Chave("#395", "chCte", substituicao.chCte, kChaveDoCTe, kReferenciadas);
    const bool em200 = xml.Versao() == 2;
    // The annulment key sits in different places of the model: inside tomaNaoICMS for layout 2.00,
    // directly in the substitution for the others. Reading the wrong one would make a payer who
    // does not pay the tax look like one who does.
    const QString& anulacao = em200 ? substituicao.tomaNaoICMS.refCteAnu : substituicao.refCteAnu;
    // A blank annulment key means that the payer is a taxpayer. The three groups that follow are
    // exclusive: blank gives tomaICMS; filled gives refCteAnu, on its own in later layouts or
    // wrapped in tomaNaoICMS in 2.00.
    const bool contribuinte = anulacao.trimmed().isEmpty();
    xml.Se(contribuinte).Grupo("tomaICMS", "#396", [&] { DescreverTomadorContribuinte(xml, substituicao.tomaICMS); });
    xml.Se(!contribuinte && !em200).Chave("#372", "refCteAnu", substituicao.refCteAnu, kChaveDoCTe, kReferenciadas);
    xml.Se(!contribuinte && em200).Grupo("tomaNaoICMS", "#408", [&] {
        xml.Chave("#409", "refCteAnu", substituicao.tomaNaoICMS.refCteAnu, kChaveDoCTe, kReferenciadas);
    });
    DescreverIndicador(xml.Desde300().SoCTe(), "#385", "indAlteraToma", substituicao.indAlteraToma,
                       "Indicador de alteração de Tomador");
}

void DescreverNormalDoCTe(const LeiauteCTe& xml, TCTe& cte)
{
    TInfCTeNorm& normal = cte.infCTeNorm;
    // This flag splits the function. A CT-e OS from version 3 on has the service and its referred
    // documents, other documents have the cargo, the carried documents and the previous ones. A
    // CT-e OS below version 3 therefore takes the cargo side.
    const bool peloCTeOS = xml.EhCTeOS() && xml.Versao() >= 3;
    const LeiauteCTe doCTeOS = xml.Se(peloCTeOS);
    doCTeOS.Grupo("infServico", "#132", [&] { DescreverServico(xml, normal.infServico); });
    // A reference that holds none of these fields (a passenger ticket's key) is not written.
    doCTeOS.SeTiver().Lista("infDocRef", "#136", normal.infDocRef,
                            [&](TinfDocRef& referido) { DescreverDocumentoReferido(xml, referido); });
    doCTeOS.Maximo("#136", "infDocRef", normal.infDocRef.size(), 990, "Informações de quantidades da Carga");

    const LeiauteCTe daCarga = xml.Se(!peloCTeOS);
    daCarga.Grupo("infCarga", "#253", [&] { DescreverCarga(xml, normal.infCarga); });
    // The containers of the water mode carry documents of their own, which are not the CT-e's. A group of no
    // documents is none; one that the document holds is written whatever the kind of service.
    const TInfDoc& documentos = normal.infDoc;
    const bool temDocumentos = !documentos.infNF.empty() || !documentos.infNFe.empty() || !documentos.infOutros.empty();
    daCarga.Se(temDocumentos).SoFilhos().Grupo("infDoc", "#261", [&] { DescreverDocumentos(xml, normal.infDoc); });
    // The group exists for its list of issuers, so an empty list leaves out the wrapper too
    // instead of producing an empty docAnt.
    daCarga.Se(!normal.docAnt.emiDocAnt.empty()).Grupo("docAnt", "#344", [&] {
        xml.Lista("emiDocAnt", "#345", normal.docAnt.emiDocAnt,
                  [&](TEmiDocAnt& emissor) { DescreverEmissorAnterior(xml, emissor); });
        xml.Maximo("#345", "emiDocAnt", normal.docAnt.emiDocAnt.size(), 990, "Emissor do documento anterior");
    });
    // Its own, not the insurance of a multimodal transport inside the mode.
    DescreverSeguros(xml.Se(peloCTeOS || xml.Versao() == 2).SoFilhos(), normal.seg);

    const TVersaoCTe versao = DblToVersaoCTe(xml.Versao());
    // The CT-e OS's mode is optional, and holds only the road group.
    const bool doCTeOSRodoviario = cte.ide.modal == mdRodoviario;
    // On the cargo side the mode is described whatever its kind. On the CT-e OS side it needs the
    // road mode, and SeTiver then drops the group if it turns out to hold nothing.
    xml.Se(!peloCTeOS || doCTeOSRodoviario).SeTiver(peloCTeOS).Grupo("infModal", "#366", [&] {
        // Derived from the layout version and the mode, and held in a local: the attribute is not
        // kept in the model, so a changed mode gets its matching version on the next writing.
        QString versaoModal = VersaoModalToStr(versao, cte.ide.modal);
        xml.Atributo("versaoModal", versaoModal);
        DescreverModal(xml, normal);
    });

    // The CT-e has its billing before the substitution, the CT-e OS after it.
    const LeiauteCTe doCTe = xml.SoCTe();
    // The layout is a parameter so that one description can stand in two positions. The condition
    // on the substitute type is inside, so neither call has to repeat it.
    const auto substituicao = [&](const LeiauteCTe& onde) {
        onde.Se(cte.ide.tpCTe == tcSubstituto).Grupo("infCteSub", "#394", [&] {
            DescreverSubstituicao(xml, normal.infCteSub);
        });
    };
    // Its own, not the dangerous goods of the air mode.
    DescreverPerigosos(doCTe.Em200().SoFilhos(), normal.peri);
    DescreverVeiculosNovos(doCTe, normal.veicNovos);
    // This call puts the CT-e OS's substitution ahead of the billing, and the one after
    // DescreverCobranca puts the CT-e's behind it. Their layouts are narrowed to different kinds
    // of document, which keeps a single document from getting the group twice.
    if (xml.Escrevendo())
        substituicao(doCTeOS);
    DescreverCobranca(xml, normal.cobr);
    substituicao(doCTe);
    const LeiauteCTe desde300 = doCTe.Desde300();
    // The group is left out when there is no observation, since that text is its sole field and is
    // mandatory, with 15 to 256 characters.
    desde300.Se(Algum({normal.infGlobalizado.xObs})).Grupo("infGlobalizado", "#386", [&] {
        xml.Texto("#387", "xObs", 15, 256, Obrigatorio, normal.infGlobalizado.xObs, "Observações Gerais");
    });
    std::vector<TinfCTeMultimodal>& vinculados = normal.infServVinc.infCTeMultimodal;
    // The CT-e OS's cancelled CT-e that it replaces and its transport documents of valuables, which the model does
    // not keep.
    if (peloCTeOS) {
        xml.Conhecer("refCTeCanc");
        xml.Conhecer("infGTVe");
    }
    desde300.Se(!vinculados.empty()).Grupo("infServVinc", "#388", [&] {
        xml.Lista("infCTeMultimodal", "#389", vinculados, [&](TinfCTeMultimodal& vinculado) {
            // Fixed at 44 characters, the length of an access key, but described as plain text;
            // the key's content is not examined at this point.
            xml.Texto("#390", "chCTeMultimodal", 44, 44, Obrigatorio, vinculado.chCTeMultimodal,
                      "Chave do CT-e Multimodal");
        });
        xml.Maximo("#389", "infCTeMultimodal", vinculados.size(), 999, "Informações do CT-e Multimodal");
    });
}

} // namespace

// Stands outside the unnamed namespace, unlike the helpers above, so that other sources can
// describe an infDoc of their own. It does not open the infDoc group: the caller does that, and
// decides whether there is one.
void DescreverDocumentos(const LeiauteCTe& xml, TInfDoc& infDoc)
{
    xml.Lista("infNF", "#262", infDoc.infNF, [&](TInfNF& nota) { DescreverNotaEmPapel(xml, nota); });
    // The limit applies to each of the three lists separately: 600 paper notes and 600 electronic
    // ones pass, 991 of one kind do not.
    xml.Maximo("#262", "infNF", infDoc.infNF.size(), 990, "Informações da Nota Fiscal");
    xml.Lista("infNFe", "#297", infDoc.infNFe, [&](TInfNFe& nota) { DescreverNotaEletronica(xml, nota); });
    xml.Maximo("#297", "infNFe", infDoc.infNFe.size(), 990, "Informações da Nota Fiscal Eletrônica");
    xml.Lista("infOutros", "#319", infDoc.infOutros, [&](TInfOutros& outro) { DescreverOutroDocumento(xml, outro); });
    xml.Maximo("#319", "infOutros", infDoc.infOutros.size(), 990, "informações dos demais documentos");
}

void DescreverNormal(const LeiauteCTe& xml, TCTe& cte)
{
    const TcteTipoCTe tipo = cte.ide.tpCTe;
    // Complements and annulments get no infCTeNorm; their groups are in DescreverAnexos, which
    // tests the same field of ide.
    xml.Se(tipo == tcNormal || tipo == tcSubstituto).Grupo("infCTeNorm", "#252", [&] {
        DescreverNormalDoCTe(xml, cte);
    });
}

void DescreverAnexos(const LeiauteCTe& xml, TCTe& cte)
{
    constexpr const char* kReferenciadas = "Chave de acesso das NF-e referenciadas";
    const TcteTipoCTe tipo = cte.ide.tpCTe;
    xml.Se(tipo == tcComplemento).Grupo("infCteComp", "#410", [&] {
        // The key's check names "chave" in both layouts.
        const Tags tag = xml.Versao() == 2 ? Ou("chave", "chCTe") : Ou("chCTe", "chave");
        // The layouts differ in the tag's name, and both names are given, with the one that
        // belongs to the version first. The key is handled as digits, so separators typed into it
        // do not count towards the 44.
        xml.Campo(tcEsp, "#411", tag, 44, 44, Obrigatorio, Digitos(cte.infCteComp.chave), kChaveDoCTe);
        const QString digitos = SomenteNumeros(cte.infCteComp.chave);
        // Checks the key's validity when writing, on the digits alone. An empty key raises no
        // alert here, because the mandatory field above already covers its absence; otherwise one
        // omission would be reported as two different errors.
        if (xml.Escrevendo() && !digitos.isEmpty() && !ValidarChave(digitos))
            xml.Alerta({"#411", "chave", kReferenciadas}, alerta::kInvalido);
    });
    xml.Se(tipo == tcAnulacao).Grupo("infCteAnu", "#412", [&] {
        xml.Chave("#413", "chCte", cte.infCteAnu.chCTe, kChaveDoCTe, kReferenciadas);
        xml.Data("#414", "dEmi", Obrigatorio, cte.infCteAnu.dEmi, "Data de emissão");
    });
    // Outside the conditions on the type, so complements, annulments, normal and substitute
    // documents can all name who may download the XML, up to 10 entries.
    xml.Lista("autXML", "#415", cte.autXML,
              [&](TautXML& autorizado) { xml.CNPJCPF("#416", "#417", autorizado.CNPJCPF); });
    xml.Maximo("#415", "autXML", cte.autXML.size(), 10, "Autorizados para download do XML do DF-e");
    // The layout ends with the technical contact and the request of a tax note, which the model does not keep.
    xml.Conhecer("infRespTec");
    xml.Conhecer("infSolicNFF");
}

} // namespace velvora::cte
