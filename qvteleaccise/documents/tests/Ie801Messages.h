/*
 * Builds the text of a test message from one template written as a raw string. The words URI,
 * TYPE, REF2, CPA2 and ARC in it are places to fill: Ie801 puts the values of a MessageForm there
 * through ReplaceAll, and then renames or removes the prefix "ie". The prefix comes last so that
 * elements inserted by the form are renamed with the rest. No state is kept between calls, and a
 * test may edit the returned text further.
 */
#pragma once
// An IE801 message written by hand from the element tables of the import, in the forms the
// tests need: another prefix, the default namespace, another destination type, without
// parts.
#include <string>

namespace eadtest {

// The text has no lower-case "ie:" in it, so the later change of prefix leaves it whole.
constexpr const char* kIe801Namespace = "urn:publicid:-:EC:DGTAXUD:EMCS:PHASE3:IE801:V3.01";
// Shared with the import test, which expects this value in the database and repeats it to provoke
// the refusal of an ARC stored already.
constexpr const char* kArc = "26ITAAA00000000000001";

// The defaults give a message that the import accepts; a test names just the members it wants
// different.
struct MessageForm {
    std::string prefix = "ie";  // empty: the default namespace
    std::string destinationType = "6";
    // The whole element is replaceable, not just its text, so a test can leave it out with an
    // empty string. It is written with "ie:" whatever the prefix member says, because the prefix
    // is changed after it has been inserted.
    std::string arcElement = std::string("<ie:AdministrativeReferenceCode>") + kArc +
                             "</ie:AdministrativeReferenceCode>";
    // The default is 3 and not 2, so that a line numbered by its position would be noticed. The
    // value "1" repeats the first line's reference.
    std::string secondBodyReference = "3";
    std::string secondProduct = "B000";
};

// Searching goes on after the inserted text, so a replacement that contains the searched text does
// not loop: the default form replaces "ie:" by "ie:". In "a.b.c" with "." to "--", the first hit
// at 1 moves the search to 3, the next hit is at 4, and the result is "a--b--c". The searched text
// must not be empty, since it would be found at each position without end.
inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

inline std::string Ie801(const MessageForm& form = {}) {
    // The declaration starts right after the opening parenthesis because XML allows nothing before
    // it. The data differ from part to part so that mixed-up fields show: each trader has its own
    // name and address, and the place of dispatch lists its elements in another order than the
    // consignor. Repeated parts are here on purpose: three guarantors, two import documents, two
    // body lines, and two packages in the first of them.
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<ie:IE801 xmlns:ie="URI">
 <ie:Header><ie:MessageSender>NDEA.DE</ie:MessageSender></ie:Header>
 <ie:Body><ie:EADContainer>
  <ie:ConsigneeTrader language="it"><ie:Traderid>IT00CONS</ie:Traderid><ie:TraderName>Birreria Rossi</ie:TraderName><ie:StreetName>Via Roma</ie:StreetName><ie:StreetNumber>1</ie:StreetNumber><ie:Postcode>20100</ie:Postcode><ie:City>Milano</ie:City></ie:ConsigneeTrader>
  <ie:ExciseMovementEad>ARC<ie:DateAndTimeOfValidationOfEad>2026-12-10T09:15:00</ie:DateAndTimeOfValidationOfEad></ie:ExciseMovementEad>
  <ie:ConsignorTrader language="de"><ie:TraderExciseNumber>DE00CONSIGNOR</ie:TraderExciseNumber><ie:TraderName>Brauerei Huber</ie:TraderName><ie:StreetName>Hauptstrasse</ie:StreetName><ie:StreetNumber>5</ie:StreetNumber><ie:Postcode>80331</ie:Postcode><ie:City>Muenchen</ie:City></ie:ConsignorTrader>
  <ie:PlaceOfDispatchTrader language="de"><ie:City>Freising</ie:City><ie:Postcode>85354</ie:Postcode><ie:StreetNumber>9</ie:StreetNumber><ie:StreetName>Brauweg</ie:StreetName><ie:TraderName>Lager Huber</ie:TraderName><ie:ReferenceOfTaxWarehouse>DE00WAREHOUSE</ie:ReferenceOfTaxWarehouse></ie:PlaceOfDispatchTrader>
  <ie:DispatchImportOffice><ie:ReferenceNumber>IT000100</ie:ReferenceNumber></ie:DispatchImportOffice>
  <ie:ComplementConsigneeTrader><ie:MemberStateCode>IT</ie:MemberStateCode><ie:SerialNumberOfCertificateOfExemption>EX-1</ie:SerialNumberOfCertificateOfExemption></ie:ComplementConsigneeTrader>
  <ie:DeliveryPlaceTrader language="it"><ie:Traderid>IT00DELIV</ie:Traderid><ie:TraderName>Magazzino Po</ie:TraderName><ie:StreetName>Via Po</ie:StreetName><ie:StreetNumber>7</ie:StreetNumber><ie:Postcode>10100</ie:Postcode><ie:City>Torino</ie:City></ie:DeliveryPlaceTrader>
  <ie:CompetentAuthorityDispatchOffice><ie:ReferenceNumber>DE001234</ie:ReferenceNumber></ie:CompetentAuthorityDispatchOffice>
  <ie:TransportArrangerTrader language="it"><ie:VatNumber>IT111</ie:VatNumber><ie:TraderName>Trasporti Srl</ie:TraderName><ie:StreetName>Via Tir</ie:StreetName><ie:StreetNumber>2</ie:StreetNumber><ie:Postcode>37100</ie:Postcode><ie:City>Verona</ie:City></ie:TransportArrangerTrader>
  <ie:FirstTransporterTrader language="en"><ie:VatNumber>DE222</ie:VatNumber><ie:TraderName>Carrier GmbH</ie:TraderName><ie:StreetName>Ring</ie:StreetName><ie:StreetNumber>3</ie:StreetNumber><ie:Postcode>80000</ie:Postcode><ie:City>Augsburg</ie:City></ie:FirstTransporterTrader>
  <ie:DocumentCertificate><ie:DocumentDescription language="en">Certificate A</ie:DocumentDescription><ie:ReferenceOfDocument language="it">REF-1</ie:ReferenceOfDocument></ie:DocumentCertificate>
  <ie:HeaderEad><ie:SequenceNumber>1</ie:SequenceNumber><ie:DateAndTimeOfUpdateValidation>2026-12-11T10:00:00</ie:DateAndTimeOfUpdateValidation><ie:DestinationTypeCode>TYPE</ie:DestinationTypeCode><ie:JourneyTime>H12</ie:JourneyTime><ie:TransportArrangement>1</ie:TransportArrangement></ie:HeaderEad>
  <ie:TransportMode><ie:TransportModeCode>3</ie:TransportModeCode></ie:TransportMode>
  <ie:MovementGuarantee><ie:GuarantorTypeCode>12</ie:GuarantorTypeCode>
   <ie:GuarantorTrader language="it"><ie:TraderExciseNumber>G1EX</ie:TraderExciseNumber><ie:TraderName>Garante Uno</ie:TraderName><ie:StreetName>Via Uno</ie:StreetName><ie:StreetNumber>11</ie:StreetNumber><ie:City>Roma</ie:City><ie:Postcode>00100</ie:Postcode><ie:VatNumber>G1VAT</ie:VatNumber></ie:GuarantorTrader>
   <ie:GuarantorTrader language="fr"><ie:TraderExciseNumber>G2EX</ie:TraderExciseNumber><ie:TraderName>Garant Deux</ie:TraderName><ie:StreetName>Rue Deux</ie:StreetName><ie:StreetNumber>22</ie:StreetNumber><ie:City>Lyon</ie:City><ie:Postcode>69000</ie:Postcode><ie:VatNumber>G2VAT</ie:VatNumber></ie:GuarantorTrader>
   <ie:GuarantorTrader language="es"><ie:TraderExciseNumber>G3EX</ie:TraderExciseNumber><ie:TraderName>Garante Tres</ie:TraderName></ie:GuarantorTrader>
  </ie:MovementGuarantee>
  <ie:BodyEad><ie:BodyRecordUniqueReference>1</ie:BodyRecordUniqueReference><ie:ExciseProductCode>B000</ie:ExciseProductCode><ie:CnCode>22030001</ie:CnCode><ie:Quantity>1234.5</ie:Quantity><ie:GrossWeight>1500</ie:GrossWeight><ie:NetWeight>1300</ie:NetWeight><ie:AlcoholicStrength>5.2</ie:AlcoholicStrength><ie:DegreePlato>12.1</ie:DegreePlato><ie:FiscalMark language="it">FM-1</ie:FiscalMark><ie:FiscalMarkUsedFlag>1</ie:FiscalMarkUsedFlag><ie:DesignationOfOrigin language="de">Bayern</ie:DesignationOfOrigin><ie:SizeOfProducer>100</ie:SizeOfProducer><ie:Density>1.01</ie:Density><ie:CommercialDescription language="de">Bier hell</ie:CommercialDescription><ie:BrandNameOfProducts language="de">Helles</ie:BrandNameOfProducts>
   <ie:Package><ie:KindOfPackages>BO</ie:KindOfPackages><ie:NumberOfPackages>10</ie:NumberOfPackages><ie:CommercialSealIdentification>S1</ie:CommercialSealIdentification><ie:SealInformation language="it">sigillo</ie:SealInformation></ie:Package>
   <ie:Package><ie:KindOfPackages>CA</ie:KindOfPackages><ie:NumberOfPackages>2</ie:NumberOfPackages></ie:Package></ie:BodyEad>
  <ie:BodyEad><ie:BodyRecordUniqueReference>REF2</ie:BodyRecordUniqueReference><ie:ExciseProductCode>CPA2</ie:ExciseProductCode><ie:Quantity>10</ie:Quantity><ie:Package><ie:KindOfPackages>KG</ie:KindOfPackages><ie:NumberOfPackages>1</ie:NumberOfPackages></ie:Package></ie:BodyEad>
  <ie:Ead><ie:LocalReferenceNumber>LRN-9</ie:LocalReferenceNumber><ie:InvoiceNumber>F-77</ie:InvoiceNumber><ie:InvoiceDate>2026-12-09</ie:InvoiceDate><ie:OriginTypeCode>1</ie:OriginTypeCode><ie:DateOfDispatch>2026-12-10</ie:DateOfDispatch><ie:TimeOfDispatch>08:30:00</ie:TimeOfDispatch><ie:ImportSad><ie:ImportSadNumber>SAD1</ie:ImportSadNumber></ie:ImportSad><ie:ImportSad><ie:ImportSadNumber>SAD2</ie:ImportSadNumber></ie:ImportSad></ie:Ead>
  <ie:TransportDetails><ie:TransportUnitCode>1</ie:TransportUnitCode><ie:IdentityOfTransportUnits>MI123AB</ie:IdentityOfTransportUnits><ie:CommercialSealIdentification>SEAL9</ie:CommercialSealIdentification><ie:SealInformation language="it">integro</ie:SealInformation><ie:ComplementaryInformation language="en">note</ie:ComplementaryInformation></ie:TransportDetails>
 </ie:EADContainer></ie:Body>
</ie:IE801>)";
    // This has to happen before the return statements below, which only touch the prefix.
    text = ReplaceAll(text, "URI", kIe801Namespace);
    // The brackets are part of the search, so that it matches an element's complete text and not
    // the same letters elsewhere.
    text = ReplaceAll(text, ">TYPE<", ">" + form.destinationType + "<");
    text = ReplaceAll(text, ">REF2<", ">" + form.secondBodyReference + "<");
    text = ReplaceAll(text, ">CPA2<", ">" + form.secondProduct + "<");
    // With an empty arcElement the result is "><", which leaves the movement element with no ARC
    // in it.
    text = ReplaceAll(text, ">ARC<", ">" + form.arcElement + "<");
    // The declaration needs its own replacement because "xmlns:ie=" does not contain "ie:". Left
    // alone, it would still bind the prefix, and the elements without one would be in no
    // namespace.
    if (form.prefix.empty()) {
        text = ReplaceAll(text, "xmlns:ie=", "xmlns=");
        return ReplaceAll(text, "ie:", "");
    }
    // The same two steps with a name: for "emcs" the root becomes emcs:IE801 and declares
    // xmlns:emcs.
    text = ReplaceAll(text, "xmlns:ie=", "xmlns:" + form.prefix + "=");
    return ReplaceAll(text, "ie:", form.prefix + ":");
}

}  // namespace eadtest
